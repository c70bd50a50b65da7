import QtQuick
import widgets

ListRow {
    // The avatar's name.
    property string text

    objectName: "ProfilePicPPrefab"
    width: 104
    height: 104
    selected: tick.visible

    Avatar { objectName: "Picture"; anchors.centerIn: parent; width: 88 }
    Tick { id: tick; x: 68; y: 68 }
}
