import QtQuick

// Darkens the whole window and takes every tap that is not for something above it.
MouseArea {
    id: scrim

    property color color: Theme.scrim

    anchors { fill: parent; margins: -Theme.overscan }
    onWheel: wheel => wheel.accepted = true

    Rectangle { anchors.fill: parent; color: scrim.color }
}
