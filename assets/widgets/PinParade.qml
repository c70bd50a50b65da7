import QtQuick

// Two pins that keep changing sides round a spinning coin.
Item {
    width: 540
    height: 84

    Decoration {
        tag: "MenuBtnanimation"
        x: 124
        width: 62
        height: 84

        Picture { anchors.fill: parent; picture: "Menu/Pins/PinRed" }
    }
    Decoration {
        tag: "Rotate"
        anchors.centerIn: parent
        width: 56
        height: 56

        Picture { anchors.fill: parent; picture: "coin" }
    }
    Decoration {
        tag: "MenuBtnAnimation2"
        x: 354
        width: 62
        height: 84

        Picture { anchors.fill: parent; picture: "Menu/Pins/PinGreen" }
    }
}
