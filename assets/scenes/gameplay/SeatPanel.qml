import QtQuick
import widgets

// Who sits at a seat. On the right of the screen it is mirrored.
Item {
    id: panel

    property int seat
    property alias material: look.material
    property bool onTurn: false

    width: 190
    height: 84
    visible: false
    LayoutMirroring.enabled: material.endsWith("Right")
    LayoutMirroring.childrenInherit: true

    SeatItem { id: look }
    Tappable { objectName: "PlayerProfileButton_" + panel.seat; anchors.fill: parent }
    // What it shows is made when a player first takes the seat.
    Later {
        objectName: "SeatLook"

        Item {
            objectName: "SeatLook"
            anchors.fill: parent

            Box {
                objectName: "ImgProfileContainer"
                anchors.fill: parent
                radius: 24
                color: panel.onTurn ? Qt.tint(Theme.panel, Qt.alpha(look.color, 0.16)) : Theme.panel
                borderWidth: panel.onTurn ? 4 : 2; borderColor: look.color
            }
            SeatPortrait { id: portrait; seat: panel.seat; anchors { left: parent.left; leftMargin: 13; verticalCenter: parent.verticalCenter } }
            Item {
                readonly property alias text: name.text

                objectName: "Text_PlayerName_" + panel.seat
                anchors { left: portrait.right; leftMargin: 10; right: parent.right; rightMargin: 8 }
                y: country.text ? 8 : 18
                height: country.text ? 40 : 48

                Label {
                    id: name
                    objectName: "TxtName"
                    anchors.fill: parent
                    verticalAlignment: country.text ? Text.AlignBottom : Text.AlignVCenter
                    // A long name shrinks on its one line before it is cut short.
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Label {
                id: country
                objectName: "TxtCountryName"
                anchors { left: portrait.right; leftMargin: 10; right: parent.right; rightMargin: 8 }
                y: 47
                size: 16
                minimumPixelSize: 14
                color: Theme.mist
                horizontalAlignment: Text.AlignLeft
            }
            Item {
                objectName: "LeftPlayerPanel_" + panel.seat
                anchors.fill: parent
                visible: false

                Box { anchors { fill: parent; margins: 2 } radius: 22; color: Theme.well }
                Picture { id: gone; objectName: "PlayerLeftImages_" + look.colorIndex; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } width: 52; height: 52; opacity: 0.6; picture: "Menu/Pins/Pin" + look.colorName }
                Label { anchors { left: gone.right; leftMargin: 8; verticalCenter: parent.verticalCenter } text: "Player left"; size: 19; color: Theme.mist }
            }
            // One for each time that the player has been away.
            Row {
                anchors { left: teamBadge.visible ? teamBadge.right : portrait.right; leftMargin: teamBadge.visible ? 6 : 10; verticalCenter: parent.bottom }
                spacing: 3

                Repeater {
                    model: 5
                    Box {
                        required property int index
                        objectName: "RedBall_" + index
                        width: 15; height: 15; radius: 7.5
                        visible: false
                        color: Theme.red
                        borderWidth: 2; borderColor: Theme.white
                    }
                }
            }
            Box {
                property alias text: rank.text

                objectName: "PlayersToAssignRank_" + panel.seat
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.top }
                width: 34; height: 34; radius: 17
                visible: false
                color: Theme.yellow
                borderWidth: 3; borderColor: Theme.goldLight

                Label { id: rank; anchors.centerIn: parent; size: 21; color: Theme.ink }
            }
            // Partners wear the same. It sits on the lower edge, where the chat bubbles leave it be.
            Box {
                id: teamBadge

                property alias text: team.text

                objectName: "TxtTeam"
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.bottom }
                width: team.implicitWidth + 20; height: 26; radius: 13
                visible: text !== ""
                color: Theme.halo
                borderWidth: 2; borderColor: look.color

                Label { id: team; anchors.centerIn: parent; size: 15; color: Theme.ink }
            }
        }
    }
    Item {
        objectName: "GameObject_Dice_" + panel.seat
        anchors { left: parent.right; leftMargin: 5 }
        y: -6; width: 92; height: 92

        Die { x: 46; y: 46; LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true }
    }
}
