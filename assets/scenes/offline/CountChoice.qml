import QtQuick
import widgets

// A number of players, in its selected and its unselected look.
Item {
    property int choice

    width: 140
    height: 70

    SlabButton { id: untick; objectName: "ButtonPlayerUntick_" + choice; anchors.fill: parent; size: 30; face: "Common/btn_lightgreen"; text: choice + 2 }
    SlabButton { objectName: "ButtonPlayertick_" + choice; anchors.fill: parent; size: 30; face: "Common/btn_darkgreen"; text: untick.text; visible: false }
}
