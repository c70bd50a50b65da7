import QtQuick
import widgets

// A line of text or an emoji, said by the seat below it.
Item {
    id: bubble

    property alias text: line.text
    property alias picture: emoji.picture
    property bool mirrored: false
    // Of the seat panel.
    property rect above

    // A tall one at the top keeps clear of the menu button.
    x: mirrored ? above.right - width - 8 : above.left + (y < 86 ? 80 : 8)
    y: Math.max(4, above.top - height - 2)
    width: text ? Math.max(64, line.contentWidth + 32) : 76
    height: text ? line.contentHeight + 16 : 76
    visible: false

    Rectangle { x: bubble.mirrored ? bubble.width - 40 : 24; y: bubble.height - 10; width: 16; height: 16; rotation: 45; antialiasing: true; color: Theme.white }
    Box { anchors.fill: parent; radius: 19; color: Theme.white }
    Paragraph { id: line; anchors.centerIn: parent; width: 214; size: 18; maximumLineCount: 4 }
    Picture { id: emoji; anchors.centerIn: parent; width: 60; height: 60 }
}
