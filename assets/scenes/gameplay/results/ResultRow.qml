import QtQuick
import widgets

Box {
    id: row

    required property int index
    property bool crowned: false
    readonly property bool first: crowned

    width: parent.width
    height: 72
    radius: 22
    color: first ? Theme.goldLight : Theme.sand
    borderWidth: first ? 3 : 0
    borderColor: Theme.yellow
    visible: false

    Box {
        x: 14; y: 16; width: 40; height: 40; radius: 20
        color: row.first ? Theme.yellow : Theme.inkSoft

        Label { id: rank; objectName: "Rank_" + row.index; anchors.centerIn: parent; size: 24; color: row.first ? Theme.ink : Theme.white }
    }
    Avatar { objectName: "WinnerPlayersPhoto_" + row.index; x: 64; y: 8 }
    Label {
        objectName: "WinnerPlayersName_" + row.index
        x: 132; y: 8; width: prize.x - x - 8; height: row.height - 16
        size: 26
        color: Theme.ink
    }
    Row {
        id: prize

        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 6

        Picture { width: 30; height: 30; picture: "coin"; visible: coins.visible }
        Label { id: coins; objectName: "CoinsWin_" + row.index; height: 30; size: 24; color: Theme.ink; visible: Number(text) > 0 }
        Picture { width: 44; height: 44; picture: "crown"; visible: row.first && !coins.visible }
    }
}
