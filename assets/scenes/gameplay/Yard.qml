import QtQuick
import widgets

// The plate on which four pins wait. Its position is its centre.
SeatItem {
    id: yard

    Box { x: -72; y: -68; width: 144; height: 144; radius: 30; color: yard.shade }
    Box { x: -72; y: -72; width: 144; height: 144; radius: 30; color: Theme.paper }
    Repeater {
        model: 4

        Item {
            required property int index

            objectName: "YardSpot_" + (index + 1)
            x: index % 2 ? 32 : -32
            y: (index < 2 ? -32 : 32) - 9

            Box { x: -23; y: -14; width: 46; height: 46; radius: 23; color: Qt.alpha(yard.color, 0.28) }
            Box { objectName: "BaseBoard"; x: -23; y: -14; width: 46; height: 46; radius: 23; color: Qt.alpha(yard.color, 0.2) }
        }
    }
}
