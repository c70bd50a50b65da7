import QtQuick

// The open list of a Dropdown.
Sheet {
    id: sheet

    property var options: []
    property string current
    property int first: 0

    signal picked(int index)

    closeName: "ButtonCloseOptions"

    ScrollList {
        width: parent.width
        height: Math.min(contentHeight, 610)

        Repeater {
            model: sheet.options

            ListRow {
                required property int index
                required property string modelData
                readonly property string text: modelData

                objectName: "Option_" + index
                visible: index >= sheet.first
                height: Theme.smallestTarget
                selected: text === sheet.current
                onTapped: sheet.picked(index)

                Label {
                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                    text: parent.text
                    size: 26
                    color: Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
