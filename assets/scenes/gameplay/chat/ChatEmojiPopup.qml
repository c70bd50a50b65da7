import QtQuick

Item {
    objectName: "ChatEmojiPopup"

    ChatPopup {}
    EmojiPopup {}
}
