import QtQuick
import widgets

// Covers the table while its players come. Its children lie on the card.
Item {
    id: panel

    property alias title: title.text
    property int seats: 4
    property int players: 1
    default property alias content: column.data

    width: 540
    height: 960
    visible: false
    children: [
        Curtain {},
        Label { id: title; y: 104; width: panel.width; horizontalAlignment: Text.AlignHCenter; size: 44 },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 196
            spacing: 14

            Repeater {
                model: Math.min(4, panel.seats)

                WaitingSeat { taken: index < panel.players }
            }
        },
        Label {
            objectName: "TextPlayersHere"
            y: 346
            width: panel.width
            horizontalAlignment: Text.AlignHCenter
            text: "Players here: " + panel.players + " of " + panel.seats
            size: 25
            color: Theme.mist
        },
        Card {
            x: 24; y: 416; width: 492; height: column.height + 58

            Column { id: column; x: 26; y: 28; width: 440; spacing: 16 }
        }
    ]
}
