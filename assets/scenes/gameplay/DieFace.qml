import QtQuick
import widgets

Item {
    id: face

    property Item cube
    property var view

    opacity: view.light > 0.02 ? 1 : 0
    z: view.light
    transform: Matrix4x4 { matrix: face.view.projection }

    // Behind the rounded face, it closes the gaps at the cube's corners.
    Rectangle { anchors.centerIn: parent; width: face.cube.edge; height: width; radius: 7; antialiasing: true; color: face.cube.shade }
    Rectangle {
        anchors.centerIn: parent
        width: face.cube.edge - 2
        height: width
        radius: 13
        antialiasing: true
        color: Qt.tint(face.cube.shade, Qt.alpha(face.cube.color, Math.min(1, face.view.light * 1.25)))
    }
    Picture { anchors.centerIn: parent; width: face.cube.edge; height: width; picture: "board/pips_" + face.view.pips }
}
