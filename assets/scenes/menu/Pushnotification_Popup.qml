import QtQuick
import widgets

Popup {
    objectName: "Pushnotification_Popup"
    title: "A challenge!"
    spacing: 24

    Avatar { objectName: "picture"; anchors.horizontalCenter: parent.horizontalCenter; width: 132 }
    Paragraph { objectName: "mSG"; size: 25 }
    Row {
        spacing: 12

        SlabButton { objectName: "LaterJoin"; width: 176; height: 76; radius: 26; size: 30; face: "sand"; text: "Later" }
        SlabButton { objectName: "JoinNow"; width: 252; height: 76; radius: 26; size: 30; text: "Join Now" }
    }
}
