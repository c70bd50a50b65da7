import QtQuick
import QtQuick.Shapes

// An arc that grows clockwise from the top.
Shape {
    id: ring

    property real fill: 0
    property color color: Theme.white
    property real thickness: 5

    antialiasing: true

    ShapePath {
        fillColor: "transparent"
        strokeColor: ring.color
        strokeWidth: ring.thickness
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2
            centerY: ring.height / 2
            radiusX: (ring.width - ring.thickness) / 2
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * Math.min(ring.fill, 1)
        }
    }
}
