import QtQuick

Box {
    property alias text: amount.text
    property alias labelName: amount.objectName

    implicitWidth: 156
    implicitHeight: 48
    radius: height / 2
    color: Theme.well

    Picture { x: 12; width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; picture: "coin" }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: 44; rightMargin: 14 }
        size: 23
        horizontalAlignment: Text.AlignHCenter
    }
}
