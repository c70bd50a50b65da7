import QtQuick
import widgets

// The top of the menu: who is playing, and with how much gold.
Item {
    objectName: "ProfileHeader"

    Tappable {
        objectName: "ButtonDp"
        x: 12; y: 18; width: 260; height: 72

        Box { anchors.fill: parent; radius: 36; color: parent.containsPress ? Theme.well : Theme.panel }
        Avatar { objectName: "PlayerImage"; x: 8; y: 8 }
        Label { objectName: "UserName"; x: 76; y: 10; width: 176; height: 30; minimumPixelSize: 11 }
        Row {
            x: 76; y: 39
            spacing: 5

            Label { text: level.text ? "Level" : "Offline"; size: 17; color: Theme.mist }
            Label { id: level; objectName: "HeaderLevel"; size: 17; color: Theme.mist }
        }
    }
    GoldPill { x: 290; y: 30; labelName: "GoldCounterLabel" }
}
