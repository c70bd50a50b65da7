import QtQuick
import widgets

ListRow {
    // The country's id.
    property string text

    objectName: "ProfileCountryPrefab"
    height: Theme.smallestTarget
    selected: tick.visible

    Flag { objectName: "ImageFlag"; x: 14; width: 52; anchors.verticalCenter: parent.verticalCenter }
    Label {
        objectName: "Name"
        anchors { fill: parent; leftMargin: 82; rightMargin: 56 }
        color: Theme.ink
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
    }
    Tick { id: tick; x: parent.width - 48; anchors.verticalCenter: parent.verticalCenter }
}
