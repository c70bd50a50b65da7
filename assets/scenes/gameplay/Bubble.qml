import QtQuick
import widgets

// A line of text or an emoji, said by the seat that it points at.
Item {
    id: bubble

    property alias text: line.text
    property alias picture: emoji.picture
    property bool mirrored: false
    // Of the seat panel.
    property rect above
    // The seat's line, which this one steps aside for, towards the middle, while both are up.
    property Item giveWayTo
    // One too tall for the room between the header and a top seat hangs below the seat instead, so
    // that the header's buttons and gold stay in sight.
    readonly property bool below: above.top - height - 2 < 86 - Display.band
    readonly property bool beside: visible && giveWayTo !== null && giveWayTo.visible && giveWayTo.below === below
    readonly property real homeY: below ? above.bottom + 2 : above.top - height - 2
    readonly property real homeX: mirrored ? above.right - width - 8 : above.left + 8

    x: !beside ? homeX : mirrored ? giveWayTo.homeX - width - 8 : giveWayTo.homeX + giveWayTo.width + 8
    y: homeY
    width: text ? Math.max(64, line.contentWidth + 32) : 76
    height: text ? line.contentHeight + 16 : 76
    visible: false

    Rectangle { visible: !bubble.beside; x: bubble.mirrored ? bubble.width - 40 : 24; y: bubble.below ? -6 : bubble.height - 10; width: 16; height: 16; rotation: 45; antialiasing: true; color: Theme.white }
    Box { anchors.fill: parent; radius: 19; color: Theme.white }
    Paragraph { id: line; anchors.centerIn: parent; width: 214; size: 18; maximumLineCount: 4 }
    Picture { id: emoji; anchors.centerIn: parent; width: 60; height: 60 }
}
