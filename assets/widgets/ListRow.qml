import QtQuick

// One row of a ScrollList.
Tappable {
    id: row

    property bool selected: false

    width: parent ? parent.width : 0
    implicitHeight: 80

    Box {
        anchors.fill: parent
        radius: 20
        color: row.selected ? Theme.slabs["Common/btn_lightgreen"].top
                            : row.containsPress ? Theme.boardFrame : Theme.sand
    }
}
