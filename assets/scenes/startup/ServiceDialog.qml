import QtQuick
import widgets

Popup {
    property alias picture: picture.picture
    property alias action: button.text

    titleName: "Title"
    scrimName: "loader"
    spacing: 22
    visible: false

    Picture { id: picture; width: parent.width; height: 150; visible: picture.picture !== "" }
    Paragraph { objectName: "TextMsg"; maximumLineCount: 16 }
    SlabButton { id: button; objectName: "ok"; width: parent.width; height: 76; radius: 26; size: 30; text: "OK" }
}
