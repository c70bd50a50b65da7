import QtQuick

// The choice of rules in a launch popup.
Row {
    property var names: ["ButtonClassicMode", "ButtonQuickMode", "ButtonMasterMode"]

    spacing: 10

    SlabButton { objectName: names[0]; width: 140; size: 24; face: "Common/btn_darkgreen"; text: "Classic" }
    SlabButton { objectName: names[1]; width: 140; size: 24; face: "Common/btn_lightgreen"; text: "Quick" }
    SlabButton { objectName: names[2]; width: 140; size: 24; face: "Common/btn_lightgreen"; text: "Master" }
}
