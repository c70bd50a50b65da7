import QtQuick
import widgets

Tappable {
    id: tab

    property alias text: label.text
    property Item page

    width: 110

    // The label comes first: its colour is set from outside.
    Label { id: label; z: 1; anchors.fill: parent; size: 24; color: "gray"; horizontalAlignment: Text.AlignHCenter }
    Box { anchors.fill: parent; visible: !!tab.page && tab.page.visible; radius: 20; color: Theme.yellow }
}
