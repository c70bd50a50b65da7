import QtQuick
import widgets
import "cube.js" as Cube

// The face that the player sees across one of the cube's axes.
Item {
    id: face

    required property int index
    property Item cube
    // 1 or -1 while it lies flat, 0 while it is seen from the edge.
    readonly property real facing: cube.axes[index][1]

    z: Math.abs(facing)
    // It fades into the dark body of the cube as it turns away.
    opacity: Math.max(0, Math.min(1, (z - 0.2) * 5))
    transform: Matrix4x4 { matrix: Cube.projection(face.cube.axes, face.index, face.cube.edge - 14) }

    Box { anchors.centerIn: parent; width: face.cube.edge - 9; height: width; radius: 16; color: face.cube.color; opacity: Math.min(1, face.z * 1.2) }
    Picture {
        readonly property int count: Cube.pips[face.index][face.facing < 0 ? 1 : 0]
        readonly property color color: Theme.slabs[face.cube.colorName.toLowerCase()].ink

        objectName: "Pips"
        anchors.centerIn: parent
        width: 60
        height: width
        picture: "board/pips_" + count + "?" + color.toString().slice(-6)
    }
}
