import QtQuick
import widgets

// Appears when automatic play has taken over.
Switch {
    objectName: "PlayerAutoPlay"
    x: 22
    y: 878 + Display.band
    width: 156
    text: "Auto"
    visible: false

    Box { anchors { fill: parent; leftMargin: -14; rightMargin: -10 } z: -1; radius: 32; color: Theme.yellow }
}
