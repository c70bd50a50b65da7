import QtQuick
import widgets

Popup {
    objectName: "EmojiPopup"
    title: "Say it quickly"
    closeName: "ButtonCloseEmoji"
    visible: false

    Grid {
        columns: 4
        columnSpacing: 8
        rowSpacing: 4

        Repeater {
            model: ["smile", "laugh", "wink", "love", "cool", "wow", "think", "sad", "cry", "angry", "sleepy", "party"]

            Tappable {
                id: emoji

                required property string modelData
                readonly property string tag: "Emoji"

                objectName: modelData
                width: 104
                height: 84

                Picture { anchors.centerIn: parent; width: 72; height: 72; scale: emoji.containsPress ? 0.88 : 1; picture: "GamePlay/" + emoji.modelData }
            }
        }
    }
    Grid {
        columns: 2
        spacing: 10

        Repeater {
            model: ["Hello!", "Good luck!", "Well played!", "Oops!", "Your turn!", "So close!", "Thanks!", "Good game!"]

            SlabButton {
                required property string modelData
                readonly property string tag: "Phrase"

                objectName: "ChatTextButton"
                width: 215
                height: 66
                size: 23
                face: "sand"
                text: modelData
            }
        }
    }
}
