import QtQuick
import widgets

Row {
    x: (540 - width) / 2
    y: 878 + Display.band
    spacing: 16

    RoundButton { objectName: "ChatButton"; icon: "chat"; visible: false }
    RoundButton { objectName: "EmojiButton"; icon: "smile"; visible: false }
}
