import QtQuick

// One message and one button.
Popup {
    property alias messageName: message.objectName

    spacing: 28

    Paragraph { id: message; objectName: "TextMsg"; size: 26; topPadding: 12 }
    SlabButton { objectName: "ok"; width: parent.width; height: 76; radius: 26; size: 30; text: "OK" }
}
