import QtQuick

// Four pins and the die above the game's name.
Decoration {
    tag: "ButtonLogoShake"
    implicitWidth: 540
    implicitHeight: 190

    Repeater {
        model: [130, 186, 354, 410]

        Picture {
            required property int index
            required property int modelData

            x: modelData - width / 2
            y: 16
            width: 62
            height: 82
            picture: "Menu/Pins/Pin" + Theme.colorNames[index]
        }
    }
    Decoration {
        tag: "ButtonsAniamtion"
        x: 220
        y: 4
        width: 100
        height: 100

        Picture { anchors.fill: parent; picture: "logo_die" }
    }
    Label { x: name.x; y: name.y + 6; text: name.text; size: name.size; color: Theme.well }
    Label { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: 87; text: "Tavlora"; size: 84 }
}
