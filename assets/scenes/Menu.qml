import QtQuick
import widgets
import "offline"
import "options"

Scene {
    RoundButton { objectName: "ButtonOptions"; x: 461; y: 20; icon: "menu" }
    Logo { y: 120 }
    SlabButton { objectName: "ButtonPlayOffline"; x: 24; y: 736; width: 492; height: 82; radius: 28; face: "violet"; size: 29; text: "Play Offline" }

    PopupPlayOffline {}
    MenuOptions {}

    MessagePopup { objectName: "ResponsePopup"; messageName: "TextMessage"; z: 20; visible: false }
}
