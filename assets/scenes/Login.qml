import QtQuick
import widgets

Scene {
    component WayIn: SlabButton { width: parent.width; height: 84; radius: 28; size: 30 }

    Decoration {
        tag: "RotateBg"
        anchors.centerIn: logo
        width: 520
        height: 520

        Picture { anchors.fill: parent; opacity: 0.6; picture: "rays?7F8CFF" }
    }
    ConfettiFall {}
    Logo { id: logo; y: 260 }
    PinParade { y: 500 }

    Column {
        x: 50
        y: 620
        width: 440
        spacing: 22

        WayIn { objectName: "ButtonGuestLogin"; icon: "play"; text: "Play as guest" }
        WayIn { objectName: "ButtonFb"; face: "indigo"; icon: "friends"; text: "Test sign-in" }
        WayIn { objectName: "ButtonOffline"; visible: false; face: "violet"; icon: "wifi_off"; text: "Play Offline" }
    }

    LoaderPanel { objectName: "LoaderPanel"; z: 10; visible: false }
    MessagePopup { objectName: "ResponsePopup"; messageName: "TextMessage"; z: 20; visible: false }
}
