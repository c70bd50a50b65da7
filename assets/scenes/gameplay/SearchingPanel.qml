import QtQuick
import widgets

// Covers the table while it fills.
Item {
    id: panel

    objectName: "SearchingPlayer"
    width: 540
    height: 960
    visible: false

    Curtain {}
    Label { y: 104; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "Searching for players"; size: 44 }
    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 24

        Repeater {
            model: 4
            SearchingEntry { required property int index; objectName: "Playerlist_" + index }
        }
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 735

        NumberAnimation on rotation { running: panel.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
    SlabButton { objectName: "ButtonStopSearching"; x: 150; y: 846; width: 240; face: "indigo"; text: "Leave" }
}
