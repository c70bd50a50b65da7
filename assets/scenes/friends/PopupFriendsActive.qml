import QtQuick
import widgets

Item {
    objectName: "PopupFriendsActive"

    Popup {
        objectName: "ImageFriendsActivePopup"
        scrimName: "ImagePopupBg"
        title: "Friends"
        closeName: "ButtonClosePopup"
        visible: false

        Row {
            objectName: "FriendTabs"
            spacing: 10

            SlabButton { objectName: "FbFreind"; width: 178; size: 24; text: "Friends" }
            SlabButton { objectName: "Buddy"; width: 178; size: 24; text: "Buddies" }
            SlabButton { objectName: "ButtonFriendsInactive"; width: 64; face: "sand"; icon: "info" }
        }
        FriendList {
            objectName: "FriendList"
            rowsName: "FriendParentData"
            advice: "No friends yet. Everybody who uses the test sign-in is a friend of all the others."
        }
        FriendList {
            objectName: "BuddyList"
            rowsName: "BuddyParentData"
            advice: "No buddies yet. At a table without a referee, tap a player and send a buddy request."
            visible: false
        }
    }
}
