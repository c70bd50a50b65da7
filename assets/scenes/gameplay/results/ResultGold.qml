import QtQuick
import widgets

// The gold won or lost; nothing without an amount.
Box {
    property alias text: amount.text
    property alias caption: caption.text

    width: parent.width
    height: 84
    radius: 24
    color: Theme.ink
    visible: text !== ""

    Row {
        anchors.centerIn: parent
        spacing: 14

        Label { id: caption; height: 64; size: 23; color: Theme.mist }
        Picture { width: 64; height: 64; picture: "coins" }
        Label { id: amount; height: 64; size: 42; color: Theme.yellow }
    }
}
