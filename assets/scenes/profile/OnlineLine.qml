import QtQuick
import widgets

// "128 players at 37 tables"
Row {
    component Word: Label { size: 18; color: Theme.mist }

    objectName: "OnlineLine"
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 5

    Word { id: players; objectName: "OnlinePlayers" }
    Word { text: players.text === "1" ? "player at" : "players at" }
    Word { id: tables; objectName: "OnlineTables" }
    Word { text: tables.text === "1" ? "table" : "tables" }
}
