import QtQuick
import widgets

// A player's picture, with the turn's timer round it and the country's flag on it.
Item {
    id: portrait

    property int seat

    objectName: "PlayerProfilePhoto_" + seat
    width: 54
    height: width

    Avatar { anchors.fill: parent; visible: !photo.picture }
    Picture { id: photo; objectName: "ImgProfilePic"; anchors.fill: parent }
    FillRing {
        property bool urgent: false

        objectName: "PlayerTimerImage"
        anchors { fill: parent; margins: -7 }
        visible: false
        color: urgent ? Theme.yellow : Theme.white
    }
    Item {
        objectName: "PlayerCountryPhoto_" + portrait.seat
        anchors { right: parent.right; rightMargin: -4 }
        y: 42; width: 22; height: 16

        Picture { objectName: "ImgCountryFlag"; anchors.fill: parent }
    }
}
