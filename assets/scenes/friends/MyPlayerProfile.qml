import QtQuick
import widgets

// A player's card, with the account actions of the player at this phone.
Item {
    objectName: "MyPlayerProfile"
    visible: false

    Popup {
        title: "Player"
        closeName: "Close_Btn"

        StatisticsCard {}
        SlabButton { objectName: "BuddyIcon"; width: parent.width; face: "red"; icon: "remove_friend"; text: "Remove buddy" }
        Caption { text: "Your account" }
        Row {
            component Action: SlabButton { width: 140; size: 21; face: "sand" }

            spacing: 10

            Action { objectName: "Btn_ChangePass"; text: "Password" }
            Action { objectName: "Btn_Logout"; text: "Log out" }
            Action { objectName: "Btn_Fb_Logout"; text: "Switch user" }
            Action { id: exit; objectName: "Btn_Exit"; text: "Exit game" }
        }
    }
    Popup {
        objectName: "LogoutPopup"
        title: "Log out"
        titleName: "Exitpopup_Header_txt"
        spacing: 28
        visible: false

        Paragraph {
            objectName: "Exitpopup_Middle_txt"
            size: 26
            text: "Are you sure you want to log out?" + (exit.visible ? " The game will close." : "")
        }
        Row {
            spacing: 10

            SlabButton { objectName: "Button_Close"; width: 215; face: "sand"; text: "No" }
            SlabButton { objectName: "Button_Yes"; width: 215; text: "Yes" }
        }
    }
    PopupChangePassword {}
}
