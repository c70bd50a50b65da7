import QtQuick
import widgets
import "geometry.js" as Geometry

// What the board has in one seat's colour: yard, start cell, home column and home.
SeatItem {
    id: quarter

    property int seat
    property color tint: Theme.white
    readonly property point yardCentre: Geometry.turned(102, 408, seat)

    component Lane: Picture {
        property int seat
        property color color
        readonly property point centre: Geometry.turned(255, 383, seat)

        x: centre.x - width / 2
        y: centre.y - height / 2
        width: 102
        height: 256
        rotation: 90 * seat
        picture: "board/lane?" + color.toString().slice(-6)
    }

    Box { id: yard; x: quarter.yardCentre.x - 101; y: quarter.yardCentre.y - 101; width: 202; height: 202; radius: 16; color: quarter.color }
    Lane { seat: quarter.seat; color: quarter.color }
    // The blink: a grey tint deepens the colour.
    Item {
        opacity: 1 - quarter.tint.r

        Box { x: yard.x; y: yard.y; width: yard.width; height: yard.height; radius: yard.radius; color: quarter.shade }
        Lane { seat: quarter.seat; color: quarter.shade }
    }
    Yard { x: quarter.yardCentre.x; y: quarter.yardCentre.y - 1; color: quarter.color; shade: quarter.shade }
    Picture {
        readonly property point centre: Geometry.cellCentre(6, 13, quarter.seat)
        x: centre.x - 12; y: centre.y - 12; width: 24; height: 24
        picture: "board/star"
    }
    Picture {
        property string material
        readonly property point centre: Geometry.cellCentre(7, 13, quarter.seat)
        objectName: "CellHome"
        x: centre.x - 16; y: centre.y - 16; width: 32; height: 32
        picture: material.endsWith("_Block") ? "board/no_entry" : ""
    }
}
