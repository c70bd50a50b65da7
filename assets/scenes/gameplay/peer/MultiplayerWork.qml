import QtQuick
import widgets

// What only a peer-hosted match shows.
Item {
    objectName: "MultiplayerWork"
    visible: false

    Popup {
        objectName: "PlayerProfilePopup_GamePlay"
        title: "Player"
        closeName: "ButtonCloseProfile"
        visible: false

        StatisticsCard {}
        SlabButton { objectName: "BuddyIcon"; width: parent.width; height: 76; radius: 26; icon: "add_friend"; text: "Add as buddy" }
    }
    BuddyCard { objectName: "BuddyRequestAcceptedNotification"; accent: Theme.green }
    BuddyCard { objectName: "BuddyRequestDeniedNotification"; accent: Theme.red }
    BuddyCard { objectName: "BuddyRequestSentNotification"; asks: true }
    MessagePopup { objectName: "ResponsePopup"; visible: false }
}
