import QtQuick

// The choice of rules in a launch popup.
Row {
    spacing: 10

    SlabButton { objectName: "ButtonClassicMode"; width: 140; size: 24; face: "Common/btn_darkgreen"; text: "Classic" }
    SlabButton { objectName: "ButtonQuickMode"; width: 140; size: 24; face: "Common/btn_lightgreen"; text: "Quick" }
    SlabButton { objectName: "ButtonMasterMode"; width: 140; size: 24; face: "Common/btn_lightgreen"; text: "Master" }
}
