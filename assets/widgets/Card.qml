import QtQuick

// The paper that popups are written on. No tap gets through it.
MouseArea {
    id: card

    property real radius: 32

    Box { y: 8; width: card.width; height: card.height; radius: card.radius; color: Theme.paperEdge }
    Box { anchors.fill: parent; radius: card.radius; color: Theme.paper }
}
