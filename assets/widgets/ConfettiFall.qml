import QtQuick

// Scraps of every colour that sink once through the whole screen.
Item {
    width: 540
    height: 960

    Repeater {
        model: 18

        Decoration {
            required property int index

            tag: "AnimationScroll"
            x: 14 + index * 29
            y: 60 - (index * 397) % 1100
            width: 10
            height: 16
            // Whatever the shape of the window, none is seen waiting above or lying below.
            opacity: Math.max(0, Math.min(0.8, y / 80, (940 - y) / 160))

            Rectangle {
                readonly property string tag: "RGBColor"
                readonly property bool random: true
                readonly property bool blink: false
                property color tint

                anchors.fill: parent
                antialiasing: true
                rotation: parent.x * 7 + parent.y * 0.8
                color: Qt.hsva(Math.max(0, tint.hsvHue), 0.65, 1, 1)
            }
        }
    }
}
