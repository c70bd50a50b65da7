import QtQuick
import QtQuick.Shapes
import widgets
import "cube.js" as Cube

// A seat's die: a real cube, of which three faces show at most. Its position is its centre.
Item {
    objectName: "DiceObject"
    visible: false

    Burst { objectName: "ParticlesOnSix"; reach: 96; count: 20; colors: [Theme.yellow, Theme.white, Theme.goldLight] }
    // Made when the die is first shown: a seat that never rolls has none.
    Later {
        objectName: "Dice"

        SeatItem {
            id: body

            readonly property string tag: "Dice"
            readonly property int edge: 64
            property vector3d eulerAngles
            readonly property var axes: Cube.axes(eulerAngles)

            objectName: "Dice"
            anchors.centerIn: parent
            width: 92
            height: width

            // A smaller cube under a thick pen has the outline of one with rounded edges.
            Shape {
                x: body.width / 2
                y: body.height / 2
                antialiasing: true

                ShapePath {
                    id: core
                    fillColor: body.shade
                    strokeColor: body.shade
                    strokeWidth: 26
                    joinStyle: ShapePath.RoundJoin

                    PathPolyline { path: Cube.outline(body.axes, body.edge - core.strokeWidth) }
                }
            }
            Repeater {
                model: 3

                DieFace { anchors.centerIn: parent; cube: body }
            }
        }
    }
}
