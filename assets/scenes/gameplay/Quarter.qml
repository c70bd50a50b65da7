import QtQuick
import widgets
import "geometry.js" as Geometry

// What the board has in one seat's colour: yard, start cell, home column and home.
Item {
    id: quarter

    property int seat
    readonly property point yardCentre: Geometry.turned(102, 408, seat)

    SeatItem {
        id: yard

        objectName: "PinsHome"
        x: quarter.yardCentre.x - 101; y: quarter.yardCentre.y - 101; width: 202; height: 202

        Box { anchors.fill: parent; radius: 16; color: yard.color }
        Box { anchors.fill: parent; radius: 16; color: yard.shade; opacity: cells.blink }
    }
    Yard { objectName: "PinBottom"; x: quarter.yardCentre.x; y: quarter.yardCentre.y - 1 }
    SeatItem {
        id: cells

        property color tint: Theme.white
        // A grey tint deepens the colour.
        readonly property real blink: 1 - tint.r

        objectName: "Cell"

        BoardPiece { seat: quarter.seat; area: Qt.rect(204, 306, 102, 204); name: "lane"; color: cells.color }
        BoardPiece { seat: quarter.seat; area: Qt.rect(204, 306, 102, 204); name: "lane"; color: cells.shade; opacity: cells.blink }
    }
    SeatItem {
        id: home

        objectName: "WinBox"

        BoardPiece { seat: quarter.seat; area: Qt.rect(204, 254, 102, 52); name: "home"; color: home.color }
    }
    BoardPiece { objectName: "Star"; seat: quarter.seat; area: Qt.rect(209, 447, 24, 24); name: "star"; rotation: 0 }
    BoardPiece {
        property string material

        objectName: "CellHome"
        seat: quarter.seat
        area: Qt.rect(239, 443, 32, 32)
        name: material.includes("_Block") ? "no_entry" : ""
        rotation: 0
    }
}
