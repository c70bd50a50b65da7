import QtQuick
import widgets

Popup {
    // Whether the switches that concern friends are offered.
    property bool social: true

    objectName: "SettingPopup"
    title: "Settings"
    closeName: "ButtonClose"
    spacing: 6

    Switch { objectName: "SoundButton"; icon: "sound"; text: "Sound" }
    Switch { objectName: "VibrationButton"; icon: "vibration"; text: "Vibration" }
    Switch { objectName: "NotificationButton"; icon: "bell"; text: "Notifications" }
    Switch { objectName: "GameChatButton"; icon: "chat"; text: "Game chat" }
    Switch { objectName: "AllowBuddyRequestsButton"; icon: "add_friend"; text: "Allow buddy requests" }
    Switch { objectName: "NotificationFreindsOnlineButton"; visible: social; icon: "friends"; text: "Friends online alerts" }
    Switch { objectName: "HideOnlineStatusButton"; visible: social; icon: "eye_off"; text: "Hide online status" }
    Row {
        topPadding: 18
        spacing: 12

        SlabButton { objectName: "Terms_Button"; width: 214; face: "sand"; size: 21; text: "Terms of service" }
        SlabButton { objectName: "Privacy_Button"; width: 214; face: "sand"; size: 21; text: "Privacy policy" }
    }
}
