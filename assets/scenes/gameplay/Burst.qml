import QtQuick

// Confetti that flies out from one point whenever it is shown.
Item {
    id: burst

    property int count: 14
    property real reach: 80
    property int duration: 600
    property var colors: []
    property real progress: 0
    // The pieces are made when they are first needed, and kept.
    property bool shownOnce: false

    visible: false
    onVisibleChanged: if (visible) shownOnce = true
    Component.onCompleted: shownOnce = visible

    NumberAnimation on progress { running: burst.visible; from: 0; to: 1; duration: burst.duration; easing.type: Easing.OutCubic }

    Repeater {
        model: burst.shownOnce ? burst.count : 0

        Rectangle {
            required property int index
            // The golden angle spreads any number of pieces evenly.
            readonly property real angle: index * 2.39996
            readonly property real distance: burst.reach * burst.progress * (0.55 + 0.45 * index / burst.count)

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance - height / 2
            width: index % 2 ? 9 : 14
            height: 9
            radius: index % 2 ? 4.5 : 0
            antialiasing: true
            rotation: index % 2 ? 0 : index * 40 + burst.progress * 400
            opacity: Math.min(1, 12 * (1 - burst.progress))
            color: burst.colors[index % burst.colors.length]
        }
    }
}
