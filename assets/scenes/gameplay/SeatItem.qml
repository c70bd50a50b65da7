import QtQuick
import widgets

// Something in a seat's colour, with which the name of its material starts.
Item {
    property string material: "Red"
    readonly property int colorIndex: Theme.colorNames.findIndex(name => material.startsWith(name))
    readonly property string colorName: Theme.colorNames[colorIndex]
    readonly property color color: Theme.seatColors[colorIndex]
    readonly property color shade: Theme.seatShades[colorIndex]
}
