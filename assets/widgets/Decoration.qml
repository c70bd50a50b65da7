import QtQuick

// Moves by itself, with its children. The tag names the motion: see core/decor/decorate.cpp.
Item {
    id: decoration

    property string tag
    property vector3d eulerAngles

    rotation: -eulerAngles.z
    transform: Scale {
        origin.x: decoration.width / 2
        xScale: Math.cos(decoration.eulerAngles.y * Math.PI / 180)
    }
}
