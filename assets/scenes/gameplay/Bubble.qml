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
    // The seat's line, which this one steps aside for, towards the middle, while both are up.
    property Item giveWayTo
    readonly property bool beside: visible && giveWayTo !== null && giveWayTo.visible
    readonly property real homeY: Math.max(4, above.top - height - 2)
    // A tall one at the top keeps clear of the menu button.
    readonly property real homeX: mirrored ? above.right - width - 8 : above.left + (homeY < 86 ? 80 : 8)

    x: !beside ? homeX : mirrored ? giveWayTo.homeX - width - 8 : giveWayTo.homeX + giveWayTo.width + 8
    y: homeY
    width: text ? Math.max(64, line.contentWidth + 32) : 76
    height: text ? line.contentHeight + 16 : 76
    visible: false

    Rectangle { visible: !bubble.beside; x: bubble.mirrored ? bubble.width - 40 : 24; y: bubble.height - 10; width: 16; height: 16; rotation: 45; antialiasing: true; color: Theme.white }
    Box { anchors.fill: parent; radius: 19; color: Theme.white }
    Paragraph { id: line; anchors.centerIn: parent; width: 214; size: 18; maximumLineCount: 4 }
    Picture { id: emoji; anchors.centerIn: parent; width: 60; height: 60 }
}
