import QtQuick
import widgets
import "geometry.js" as Geometry

// A picture that covers an area of seat 0's quarter, turned to another seat's.
Picture {
    property int seat
    property rect area
    property string name
    // What the picture's white becomes.
    property color color: Theme.white
    readonly property point centre: Geometry.turned(area.x + area.width / 2, area.y + area.height / 2, seat)

    x: centre.x - width / 2
    y: centre.y - height / 2
    width: area.width
    height: area.height
    rotation: 90 * seat
    // Turned by right angles only, it lands on whole pixels unless the window is scaled.
    smooth: Display.pixelRatio !== 1
    picture: name ? "board/" + name + "?" + color.toString().slice(-6) : ""
}
