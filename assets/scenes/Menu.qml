import QtQuick
import widgets
import "menu"
import "offline"
import "options"

Scene {
    RoundButton { objectName: "ButtonOptions"; x: 461; y: 20; icon: "menu" }
    Logo { y: 120 }
    LaunchButtons { x: 24; y: 368 }

    PopupPlayOffline {}
    MenuOptions {}

    LoaderPanel { objectName: "LoaderPanel"; z: 10; visible: false }
    GoOnlinePopup { z: 15 }
    MessagePopup { objectName: "ResponsePopup"; messageName: "TextMessage"; z: 20; visible: false }
}
