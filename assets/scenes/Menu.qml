import QtQuick
import widgets
import "menu"
import "offline"
import "options"
import "profile"

Scene {
    RoundButton { objectName: "ButtonOptions"; x: 461; y: 20 - Display.band; icon: "menu" }
    ProfileHeader { y: -Display.band }
    Logo { y: 120 }
    OnlineLine { y: 314 }
    LaunchButtons { x: 24; y: 368 }
    AccountBar {}

    AccountPopups {}
    TablePopups {}
    Later { objectName: "ImagePopupVariationPlayOffline"; PopupPlayOffline {} }
    Later { objectName: "OptionsPanel"; MenuOptions {} }

    LoaderPanel { objectName: "LoaderPanel"; z: 10; visible: false }
    Later { objectName: "GoOnlinePopup"; GoOnlinePopup { z: 15 } }
    Later { objectName: "ResponsePopup"; MessagePopup { objectName: "ResponsePopup"; messageName: "TextMessage"; z: 20; visible: false } }
}
