import QtQuick

// Shows the chosen option, and a sheet of all of them when it is tapped.
Tappable {
    id: dropdown

    property var options: []
    property int currentIndex: 0
    // The first option only asks for a choice, so the sheet leaves it out.
    property bool prompts: false
    // The heading of the sheet, and a picture to the left of the caption.
    property string title
    property alias picture: badge.picture
    property alias text: caption.text
    property alias captionName: caption.objectName
    property alias size: caption.size

    signal chosen

    implicitWidth: 440
    implicitHeight: 70
    onTapped: sheet.active = options.length > 0
    onVisibleChanged: sheet.active = false

    Box { anchors.fill: parent; radius: 20; color: dropdown.containsPress ? Theme.boardFrame : Theme.sand }
    Picture { id: badge; x: 22; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 58; rightMargin: 58 }
        text: dropdown.options[dropdown.currentIndex] ?? ""
        size: 26
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    Icon { x: parent.width - 57; anchors.verticalCenter: parent.verticalCenter; name: "chevron_down"; color: Theme.ink }

    Loader {
        id: sheet
        active: false
        sourceComponent: OptionSheet {
            title: dropdown.title
            options: dropdown.options
            current: dropdown.text
            first: dropdown.prompts ? 1 : 0
            onDismissed: sheet.active = false
            onPicked: index => {
                dropdown.currentIndex = index
                dropdown.chosen()
                dismissed()
            }
        }
        onLoaded: item.parent = Display.sheets
    }
}
