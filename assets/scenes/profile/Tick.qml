import QtQuick
import widgets

// Marks the chosen row.
Box {
    objectName: "Tick"
    width: 34
    height: 34
    radius: 17
    color: Theme.greenDark
    borderWidth: 2
    borderColor: Theme.paper
    visible: false

    Icon { anchors.centerIn: parent; width: 24; name: "check" }
}
