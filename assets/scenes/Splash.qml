import QtQuick
import widgets

Scene {
    Decoration {
        objectName: "SplashAnimation"
        tag: "RotateBg"
        anchors.centerIn: logo
        width: 520
        height: 520
        visible: false
        opacity: 0

        Picture { anchors.fill: parent; opacity: 0.6; picture: "rays?7F8CFF" }
    }
    Logo { id: logo; y: 260 }
    Spinner { objectName: "LoaderImage"; x: 226; y: 610 }

    Column {
        objectName: "WaitingPanel"
        x: 50
        y: 726
        width: 440
        spacing: 6
        visible: false

        Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; size: 24; text: "Waiting for the server" }
        Label {
            objectName: "TextServer"
            width: parent.width
            bottomPadding: 22
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mist
        }
        SlabButton { objectName: "ButtonOffline"; width: parent.width; height: 76; radius: 26; size: 28; face: "violet"; text: "Play Offline" }
    }
}
