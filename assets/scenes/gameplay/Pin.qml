import QtQuick
import widgets

// A pin's place. It is drawn in layers that all seats share, so that the pin in front covers the
// one behind whatever their colours.
Item {
    id: pin

    readonly property string tag: "Pin"
    property string colorName
    readonly property bool marked: ring.visible
    property Item ringLayer
    property Item figureLayer

    width: 36
    height: 48

    Picture {
        parent: pin.figureLayer
        visible: pin.visible
        x: pin.x
        // It leaves the ground as it swells in a hop.
        y: pin.y - (pin.scale > 1 ? (pin.scale - 1) * 24 : (1 - pin.scale) * 10)
        z: pin.z * 10000 + (pin.marked ? 1000 : 0) + pin.y
        width: pin.width
        height: pin.height
        scale: pin.scale
        transformOrigin: Item.Bottom
        picture: "Menu/Pins/Pin" + pin.colorName
    }
    // Shows and turns the highlight ring, which is drawn in its own layer.
    Item { id: ring; objectName: "PrefabCircleRoundPin"; visible: false; property vector3d eulerAngles }
    Picture {
        parent: pin.ringLayer
        visible: pin.marked
        x: visible ? pin.x - 6 : 0
        y: visible ? pin.y + 9 : 0
        width: 48
        height: width
        scale: visible ? Math.max(pin.scale, 0.75) : 1
        rotation: ring.eulerAngles.y
        picture: "board/highlight_ring"
    }
}
