import QtQuick
import widgets

Item {
    id: face

    property Item cube
    property var view
    readonly property color lit: Qt.tint(cube.shade, Qt.alpha(cube.color, Math.min(1, view.light * 1.2)))

    // A face fades into the cube's dark edge as it turns away.
    opacity: Math.max(0, Math.min(1, (view.light - 0.2) * 5))
    z: view.light
    transform: Matrix4x4 { matrix: face.view.projection }

    Box { anchors.centerIn: parent; width: face.cube.edge - 9; height: width; radius: 16; color: face.lit }
    Picture { objectName: "Pips"; anchors.centerIn: parent; width: 60; height: 60; picture: "board/pips_" + face.view.pips }
}
