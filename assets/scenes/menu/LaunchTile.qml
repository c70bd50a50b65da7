import QtQuick
import widgets

// A kind of table, with a pin for each of its players.
SlabButton {
    id: tile

    property var pins: []

    width: 238
    height: 168
    radius: 28
    size: 29
    labelDrop: 45

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 25
        spacing: -8

        Repeater {
            model: tile.pins

            Picture {
                required property string modelData

                width: 52
                height: 69
                picture: "Menu/Pins/Pin" + modelData
            }
        }
    }
}
