import QtQuick
import widgets

Column {
    property alias hint: hint.text

    objectName: "Sharecode"
    width: parent.width
    spacing: 16

    Paragraph { id: hint }
    Box {
        width: parent.width; height: 92; radius: 24
        color: Theme.sand

        Label { objectName: "RoomCodeText"; anchors { fill: parent; margins: 12 } horizontalAlignment: Text.AlignHCenter; size: 54; font.letterSpacing: 6; color: Theme.ink }
    }
    SlabButton { objectName: "ButtonShareCode"; width: parent.width; height: 76; radius: 26; face: "violet"; icon: "share"; text: "Share the code" }
}
