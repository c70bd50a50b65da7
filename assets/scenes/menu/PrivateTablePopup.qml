import QtQuick
import widgets

TablePopup {
    title: "Private Table"

    Caption { text: "Open a table"; topPadding: 14 }
    Row {
        spacing: 12

        Dropdown {
            objectName: "NoOfPlayers"
            width: 234
            size: 24
            title: "Open a table for"
            picture: "Menu/Pins/PinBlue"
            prompts: true
            options: ["Players", "2 players", "3 players", "4 players"]
        }
        SlabButton { objectName: "CreateTable"; width: 194 }
    }
    JoinByCode { caption: "Or join a friend's table"; placeholder: "Table code" }
}
