import QtQuick

// The choice of rules in a launch popup: a button for each mode, named and labelled by the game.
Row {
    property var modes: []
    property var names: []

    objectName: "ModeButtons"
    spacing: 10

    Repeater {
        model: modes

        SlabButton { objectName: names[index]; width: 140; size: 24; face: "Common/btn_lightgreen"; text: modelData }
    }
}
