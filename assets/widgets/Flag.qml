import QtQuick

// A country's flag. The edge keeps a white one apart from the paper.
Picture {
    width: 40
    height: Math.round(width * 3 / 4)
    picture: "bd"
    // A detailed flag takes longer to draw than a frame lasts.
    asynchronous: true

    Box { anchors { fill: parent; margins: -1 } z: -1; radius: 2; color: Theme.paperEdge }
}
