import QtQuick

// Shows an icon, or its children. The text stands below it, on the night sky.
Tappable {
    id: button

    property string icon
    property string text
    property alias face: slab.face
    default property alias content: slab.content

    implicitHeight: 68

    children: [
        Slab {
            id: slab
            anchors.fill: parent
            face: "indigo"
            radius: width / 2
            depth: 4
            glossy: false
            sunk: button.containsPress

            Icon { anchors.centerIn: parent; name: button.icon; color: slab.look.ink }
        },
        Label {
            anchors { top: parent.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
            text: button.text
            size: 17
            color: Theme.mist
        }
    ]
}
