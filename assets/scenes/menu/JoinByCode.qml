import QtQuick
import widgets

Column {
    property alias caption: caption.text
    property alias placeholder: code.placeholder

    width: parent.width
    topPadding: 18
    spacing: 8

    Box { width: parent.width; height: 3; radius: 1.5; color: Theme.sand }
    Caption { id: caption; topPadding: 10 }
    Row {
        spacing: 12

        Field { id: code; objectName: "InputFieldRoomCode"; width: 272; height: 70; size: 26; maximumLength: 16; horizontalAlignment: Text.AlignHCenter }
        SlabButton { objectName: "JoinTable"; width: 156; face: "violet"; text: "Join" }
    }
}
