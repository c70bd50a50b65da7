import QtQuick

Tappable {
    id: button

    Box {
        anchors { fill: parent; margins: 4 }
        radius: width / 2
        color: button.containsPress ? Theme.paperEdge : Theme.sand

        Icon { anchors.centerIn: parent; name: "close"; color: Theme.ink }
    }
}
