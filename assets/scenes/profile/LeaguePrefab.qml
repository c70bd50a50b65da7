import QtQuick
import widgets

Box {
    // The row of the player at this phone.
    property bool own: false

    objectName: "LeaguePrefab"
    width: parent.width
    height: 80
    radius: 20
    color: own ? Theme.goldLight : Theme.sand
    borderWidth: own ? 3 : 0
    borderColor: Theme.yellow

    Label { text: parent.Positioner.index + 1; x: 8; width: 36; height: 80; size: 27; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
    Avatar { objectName: "Picture"; x: 48; y: 10; width: 60 }
    Label { objectName: "Name"; x: 122; y: 12; width: 236; height: 32; size: 24; color: Theme.ink }
    Label { objectName: "UserId"; x: 122; y: 44; size: 17; color: Theme.inkSoft }
    Flag { objectName: "ImageFlag"; x: 372; width: 52; anchors.verticalCenter: parent.verticalCenter }
}
