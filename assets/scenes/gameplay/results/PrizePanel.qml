import QtQuick
import widgets

// Lies over the pot, and opens below it.
Item {
    objectName: "WinPrizePopup"
    y: -Display.band

    Tappable { objectName: "ButtonWinPrize"; x: 175; y: 18; width: 190; visible: false }
    Box {
        property alias text: prize.text

        objectName: "ButtonWinPrizePopup"
        x: 130; y: 88; width: 280; height: 92
        radius: 24
        color: Theme.paper
        visible: false

        Rectangle { x: 131; y: -7; width: 18; height: 18; rotation: 45; antialiasing: true; color: Theme.paper }
        Picture { x: 16; y: 14; width: 64; height: 64; picture: "trophy" }
        Caption { x: 90; y: 14; text: "Winning pays" }
        Picture { x: 92; y: 44; width: 30; height: 30; picture: "coin" }
        Label { id: prize; x: 130; y: 40; width: 136; height: 38; size: 30; color: Theme.ink }
    }
}
