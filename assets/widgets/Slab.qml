import QtQuick

// A thick tile in one of the theme's faces. Its children lie on its top, and sink with it.
Item {
    id: slab

    property string face: "yellow"
    property real radius: 20
    property real depth: 6
    property bool sunk: false
    property bool glossy: true
    readonly property var look: Theme.slabs[face]
    default property alias content: top.data

    children: [
        Box {
            y: slab.depth
            width: slab.width
            height: slab.height - slab.depth
            radius: slab.radius
            color: slab.look.edge
        },
        Box {
            id: top
            y: slab.sunk ? slab.depth - 2 : 0
            width: slab.width
            height: slab.height - slab.depth
            radius: slab.radius
            color: slab.look.top

            Box {
                visible: slab.glossy
                x: 4
                y: 4
                width: top.width - 8
                height: Math.round(top.height * 0.42)
                radius: slab.radius - 4
                color: "#1AFFFFFF"
            }
        }
    ]
}
