import QtQuick
import widgets

Popup {
    objectName: "ImageProfilePopup"
    scrimName: "ImagePopupBg"
    title: "Profile"
    closeName: "ButtonClosePopup"
    visible: false

    StatisticsCard {
        names: ({
            picture: "ProfilePlayerImage", name: "UserNameProfile", flag: "ProfileCountryImage",
            country: "CountryName", player: "PlayerId", level: "Level", league: "League",
            rate: "WinRate", gold: "CurrentGold", earned: "TotalEarning", won: "GamesWon",
            two: "Player2Win", four: "Player4Win", own: "PrivateTableWin"
        })
    }
    Row {
        spacing: 10

        SlabButton { objectName: "EditButtonDp"; width: 215; icon: "edit"; text: "Edit" }
        SlabButton { objectName: "EditCountryButton"; width: 215; face: "violet"; icon: "flag"; text: "Country" }
    }
    SlabButton { objectName: "ButtonAccount"; width: parent.width; face: "sand"; icon: "lock"; text: "Account" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Caption { text: "Account number" }
        Caption { objectName: "ProfileUserId" }
    }
}
