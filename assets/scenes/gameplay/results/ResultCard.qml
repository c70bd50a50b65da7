import QtQuick
import widgets
import ".."

// A result: an emblem in turning rays, above a card with the rows and the way out.
Item {
    id: result

    property alias headline: headline.text
    property alias headlineName: headline.objectName
    property alias goldName: gold.objectName
    property alias goldCaption: gold.caption
    property bool festive: true
    property string emblem: ""

    width: 540
    height: 960
    visible: false

    Scrim {}
    Item {
        x: 270
        y: card.y - 36

        Picture { objectName: "Partical"; x: -250; y: -250; width: 500; height: 500; picture: result.festive ? "rays?FFC83D" : "rays?39437F" }
    }
    Burst { objectName: "Confetti"; x: 270; y: card.y - 46; count: 110; reach: 380; duration: 2200; colors: Theme.seatColors; visible: result.festive }
    Card {
        id: card

        x: 24
        y: Math.round((result.height - height + 130) / 2)
        width: 492
        height: column.y + column.height + 30

        Picture {
            x: 146; y: -146; width: 200; height: 200
            picture: result.emblem !== "" ? result.emblem : result.festive ? "trophy" : "sad_pin"

            NumberAnimation on scale { running: result.visible; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        Column {
            id: column

            x: 26; y: 58; width: 440
            spacing: 10

            Label { id: headline; width: parent.width; height: 56; size: 40; minimumPixelSize: 20; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
            ResultGold { id: gold }
            Repeater { model: 4; ResultRow {} }
            Item { width: 1; height: 2 }
            SlabButton { id: playOn; objectName: "ButtonPlayOn"; width: parent.width; height: 76; radius: 26; size: 30; text: "Play on"; visible: false }
            Row {
                spacing: 12

                SlabButton { objectName: "Button_Share"; width: 214; height: 76; radius: 26; face: "violet"; icon: "share"; text: "Share" }
                SlabButton { objectName: "Button_Lobby"; width: 214; height: 76; radius: 26; face: playOn.visible ? "indigo" : "yellow"; icon: "home"; text: "Lobby" }
            }
        }
    }
}
