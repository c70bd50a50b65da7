import QtQuick
import widgets

Item {
    property alias rowsName: list.rowsName
    // How the list gets filled; shown while it is empty.
    property alias advice: advice.text

    width: parent.width
    height: 480

    ScrollList { id: list; anchors.fill: parent }
    Column {
        objectName: "EmptyList"
        y: 56
        width: parent.width
        spacing: 20
        visible: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 200; picture: "empty_friends" }
        Paragraph { id: advice; objectName: "Advice"; color: Theme.inkSoft }
    }
}
