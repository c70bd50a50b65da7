import QtQuick
import widgets

// Slides in at the top, and leaves the board free to play on.
Card {
    id: card

    property color accent: Theme.violet
    // Without a close button there is room for a row of answers.
    property bool asks: false

    x: 16
    width: 508
    height: asks ? 196 : 112
    visible: false

    NumberAnimation on y { running: card.visible; from: -40; to: 14; duration: 220; easing.type: Easing.OutBack }

    Box { x: 16; y: 16; width: 80; height: 80; radius: 40; color: card.accent }
    Avatar { x: 21; y: 21; width: 70 }
    Picture { objectName: "picture"; x: 21; y: 21; width: 70; height: 70 }
    Paragraph { objectName: "mSG"; x: 112; y: 10; width: card.asks ? 376 : 316; height: 92; maximumLineCount: 3; horizontalAlignment: Text.AlignLeft }
    CloseButton { objectName: "Close_Btn"; x: 432; y: 24; visible: !card.asks }
    Row {
        x: 20; y: 110
        spacing: 12
        visible: card.asks

        SlabButton { objectName: "Reject"; width: 228; face: "sand"; text: "No, thanks" }
        SlabButton { objectName: "Accept"; width: 228; face: "Common/btn_darkgreen"; icon: "check"; text: "Accept" }
    }
}
