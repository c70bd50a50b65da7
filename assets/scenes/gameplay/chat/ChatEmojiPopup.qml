import QtQuick

Item {
    objectName: "ChatEmojiPopup"
    visible: false

    ChatPopup {}
    EmojiPopup {}
}
