import QtQuick
import widgets

// The board and the four seats round it, clockwise from the bottom left.
Item {
    id: table

    function panelOf(seat, right) { return Qt.rect(right ? 342 : 8, seat % 3 ? 128 : 774, 190, 84) }

    Board { x: 15; y: 236 }
    Repeater {
        model: 4

        Item {
            id: seat

            required property int index
            // On the right of the screen; the game says which seats are.
            property bool mirrored
            readonly property rect panel: table.panelOf(index, mirrored)

            SeatPanel { objectName: "gamePlayers_" + seat.index; seat: seat.index; x: seat.panel.x; y: seat.panel.y }
            // Made when a player first says something.
            Later {
                id: said
                objectName: "PlayerChatBox_" + seat.index
                Bubble { objectName: "PlayerChatBox_" + seat.index; above: seat.panel; mirrored: seat.mirrored }
            }
            Later {
                objectName: "PlayerEmojiBox_" + seat.index
                Bubble { objectName: "PlayerEmojiBox_" + seat.index; above: seat.panel; mirrored: seat.mirrored; giveWayTo: said.made }
            }
        }
    }
    // Points at the player's own die.
    Icon {
        id: pointer
        objectName: "TurnAnimation"
        y: 790
        width: 48
        visible: false
        name: "back"
        color: Theme.yellow

        SequentialAnimation on x {
            running: pointer.visible
            loops: Animation.Infinite
            NumberAnimation { from: 298; to: 288; duration: 350; easing.type: Easing.InOutSine }
            NumberAnimation { from: 288; to: 298; duration: 350; easing.type: Easing.InOutSine }
        }
    }
}
