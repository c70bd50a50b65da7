import QtQuick
import widgets

Box {
    width: 210
    height: 210
    radius: 32
    color: photo.visible ? Theme.panel : Theme.well
    borderWidth: 2; borderColor: photo.visible ? Theme.yellow : Theme.panel

    Avatar { x: 49; y: 26; width: 112; visible: !photo.picture; opacity: photo.visible ? 1 : 0.25 }
    Picture { id: photo; objectName: "RealPlayerImage"; x: 49; y: 26; width: 112; height: 112; visible: false }
    Label {
        objectName: "RealPlayerName"
        x: 12; y: 152; width: 186; height: 34
        horizontalAlignment: Text.AlignHCenter
        text: "Player"
        size: 25
        color: photo.visible ? Theme.white : Theme.mist
    }
}
