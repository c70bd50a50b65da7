import QtQuick
import widgets

Tappable {
    id: row

    property alias icon: icon.name
    property alias text: label.text
    property color color: Theme.ink

    width: parent.width

    Box { anchors.fill: parent; visible: row.containsPress; radius: 18; color: Theme.sand }
    Icon { id: icon; x: 14; y: 14; width: 36; color: row.color }
    Label { id: label; x: 66; width: row.width - 74; height: row.height; size: 24; color: row.color }
}
