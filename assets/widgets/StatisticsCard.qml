import QtQuick

// Who a player is and how they have fared, for a card 440 units wide.
Column {
    id: card

    property var names: ({
        picture: "PlayerProfilePicture", name: "username", flag: "flag", country: "country_name",
        player: "player_id", level: "level", league: "league", rate: "win_rate",
        gold: "current_gold", earned: "total_earning", won: "games_won", two: "twoplayer_win",
        four: "fourplayer_win", own: "private_table_win"
    })

    component Tile: Box {
        property alias caption: caption.text
        property alias name: value.objectName

        width: 141
        height: 76
        radius: 18
        color: Theme.sand

        Label { id: value; x: 8; y: 8; width: 125; height: 36; size: 26; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
        Label { id: caption; x: 4; y: 44; width: 133; size: 17; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
    }

    spacing: 16

    Item {
        width: 440
        height: 112

        Avatar { objectName: card.names.picture; width: 112 }
        Label { objectName: card.names.name; x: 130; width: 310; height: 44; size: 32; minimumPixelSize: 17; color: Theme.ink }
        Flag { objectName: card.names.flag; x: 132; y: 50; width: 36 }
        Label {
            id: country
            objectName: card.names.country
            x: 178; y: 42; width: 262; height: 43
            color: Theme.ink
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
        }
        Label { anchors.fill: country; visible: !country.text; text: "No country"; color: Theme.inkSoft }
        Label { objectName: card.names.player; x: 130; y: 86; size: 19; color: Theme.inkSoft }
    }
    Grid {
        columns: 3
        spacing: 8

        Tile { name: card.names.level; caption: "Level" }
        Tile { name: card.names.league; caption: "League" }
        Tile { name: card.names.rate; caption: "Win rate" }
        Tile { name: card.names.gold; caption: "Gold"; color: Theme.goldLight }
        Tile { name: card.names.earned; caption: "Earnings"; color: Theme.goldLight }
        Tile { name: card.names.won; caption: "Games won" }
        Tile { name: card.names.two; caption: "2-player wins" }
        Tile { name: card.names.four; caption: "4-player wins" }
        Tile { name: card.names.own; caption: "Private wins" }
    }
}
