import QtQuick
import widgets

Popup {
    // Whether the switches that concern friends are offered.
    property bool social: true

    objectName: "OnlineSettingPopup_Prefab"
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
        spacing: 10

        SlabButton { objectName: "Support_Button"; width: 140; face: "sand"; size: 22; text: "Support" }
        SlabButton { objectName: "Terms_Button"; width: 140; face: "sand"; size: 22; text: "Terms" }
        SlabButton { objectName: "Privacy_Button"; width: 140; face: "sand"; size: 22; text: "Privacy" }
    }
}
