import QtQuick
import widgets

Tappable {
    id: button

    property alias picture: pin.picture
    property bool marked: false

    width: 80

    Box {
        anchors.fill: parent
        radius: 20
        color: button.containsPress ? Theme.paperEdge : Theme.sand
        borderWidth: button.marked ? 3 : 0
        borderColor: Theme.violet
    }
    Picture { id: pin; anchors.centerIn: parent; width: 42; height: 56 }
}
