import QtQuick
import widgets

Popup {
    property alias question: question.text

    titleName: "txt_header"
    spacing: 24

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; picture: "sad_pin" }
    Paragraph { id: question; objectName: "text_msg"; size: 25 }
    Row {
        spacing: 12

        SlabButton { objectName: "Button_Close"; width: 214; height: 76; radius: 26; size: 30; face: "sand"; text: "Close" }
        SlabButton { objectName: "Button_Yes"; width: 214; height: 76; radius: 26; size: 30; face: "red"; text: "Yes" }
    }
}
