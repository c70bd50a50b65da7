import QtQuick

// A column that scrolls. Rows made from templates go into the object named `rowsName`.
Item {
    id: list

    property alias rowsName: column.objectName
    property alias spacing: column.spacing
    readonly property real contentHeight: column.height
    readonly property Flickable view: view
    default property alias content: column.data

    children: [
        Flickable {
            id: view
            anchors.fill: parent
            contentHeight: column.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Column { id: column; width: view.width; spacing: 8 }
        },
        ScrollMark { view: view }
    ]
}
