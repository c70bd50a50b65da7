import QtQuick

// Children lie on its top, above the label.
Tappable {
    id: button

    property string text
    property string icon
    property int size: 26
    property string face: "yellow"
    property alias radius: slab.radius
    // How far below the middle the label lies.
    property real labelDrop: 0
    default property alias content: slab.content

    implicitWidth: 200
    implicitHeight: 70
    // A faded slab would show its edge through its top, so it turns pale instead.
    opacity: 1

    children: Slab {
        id: slab
        anchors.fill: parent
        face: button.enabled ? button.face : "disabled"
        glossy: button.enabled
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
