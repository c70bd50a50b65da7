import QtQuick

// A whole row that is tapped to turn something on or off.
Tappable {
    id: control

    property bool checked: false
    property alias text: label.text
    property alias color: label.color
    property string icon

    implicitWidth: 440
    onTapped: checked = !checked

    Icon { anchors.verticalCenter: parent.verticalCenter; name: control.icon; color: Theme.inkSoft }
    Label {
        id: label
        anchors { fill: parent; leftMargin: control.icon ? 52 : 2; rightMargin: 92 }
        size: 23
        color: Theme.ink
    }
    Box {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 80
        height: 44
        radius: 22
        color: control.checked ? Theme.greenDark : Theme.inkSoft

        Box {
            x: control.checked ? 40 : 4
            y: 4
            width: 36
            height: 36
            radius: 18
            color: Theme.paper

            Icon { anchors.centerIn: parent; width: 26; name: control.checked ? "check" : ""; color: Theme.greenDark }
            Behavior on x { NumberAnimation { duration: 100 } }
        }
    }
}
