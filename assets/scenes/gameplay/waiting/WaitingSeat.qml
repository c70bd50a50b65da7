import QtQuick
import widgets

// A pin that lights up when its player has come.
Box {
    id: seat

    required property int index
    property bool taken: false

    width: 104
    height: 128
    radius: 28
    color: taken ? Theme.panel : Theme.well
    borderWidth: 3
    borderColor: taken ? Theme.seatColors[index] : Theme.panel

    Picture {
        anchors.centerIn: parent
        width: 66
        height: 88
        picture: "Menu/Pins/Pin" + Theme.colorNames[seat.index]
        opacity: seat.taken ? 1 : 0.16
        scale: seat.taken ? 1 : 0.8

        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }
    }
}
