import QtQuick

// Children lie on its top, above the label.
Tappable {
    id: button

    property string text
    property string icon
    property int size: 26
    property alias face: slab.face
    property alias radius: slab.radius
    // How far below the middle the label lies.
    property real labelDrop: 0
    default property alias content: slab.content

    implicitWidth: 200
    implicitHeight: 70

    children: Slab {
        id: slab
        anchors.fill: parent
        sunk: button.containsPress

        Label {
            id: label
            readonly property real iconRoom: button.icon && button.text ? 50 : 0
            x: 10 + iconRoom
            y: button.labelDrop
            width: parent.width - 20 - iconRoom
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            text: button.text
            size: button.size
            color: slab.look.ink
        }
        Icon {
            x: (parent.width - (button.text ? label.contentWidth + label.iconRoom + 4 : width)) / 2
            anchors.verticalCenter: label.verticalCenter
            name: button.icon
            color: slab.look.ink
        }
    }
}
