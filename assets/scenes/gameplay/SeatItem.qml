import QtQuick
import widgets

// Something in a seat's colour, which its material names.
Item {
    property string material: "Red"
    readonly property int colorIndex: Theme.colorNames.indexOf(material)
    readonly property color color: Theme.seatColors[colorIndex]
    readonly property color shade: Theme.seatShades[colorIndex]
}
