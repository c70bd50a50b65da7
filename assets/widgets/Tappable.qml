import QtQuick

// What every button is made of. It has no look of its own.
MouseArea {
    readonly property bool tappable: true
    signal tapped

    implicitWidth: Theme.smallestTarget
    implicitHeight: Theme.smallestTarget
    opacity: enabled ? 1 : Theme.dimmed
    cursorShape: Qt.PointingHandCursor
    onClicked: {
        Host.buttonTapped()
        tapped()
    }
}
