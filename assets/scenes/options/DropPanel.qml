import QtQuick
import widgets

// A small card that hangs from one of the round buttons in the top corners.
Card {
    id: panel

    default property alias content: column.data

    y: 98 - Display.band
    width: 280
    height: column.height + 24
    radius: 28

    children: Column { id: column; x: 12; y: 12; width: panel.width - 24; spacing: 4 }
}
