import QtQuick

// Hides a scene behind the night sky, out to the edges of the window.
Scrim {
    id: curtain

    color: Theme.night

    Backdrop {
        anchors.centerIn: parent
        width: Math.ceil(curtain.Window.width / Display.pixelRatio)
        height: Math.ceil(curtain.Window.height / Display.pixelRatio)
    }
}
