import QtQuick

// One line of typed text.
Box {
    id: field

    property alias text: input.text
    property alias displayText: input.displayText
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property alias placeholder: hint.text
    property alias placeholderName: hint.objectName
    property alias inputName: input.objectName
    property int size: 24
    property bool secret: false

    signal accepted

    implicitWidth: 440
    implicitHeight: Theme.smallestTarget
    radius: 20
    color: Theme.sand
    opacity: enabled ? 1 : Theme.dimmed
    borderWidth: input.activeFocus ? 3 : 0
    borderColor: Theme.violet
    onVisibleChanged: if (!visible) input.focus = false

    Label {
        id: hint
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        visible: !input.text
        size: field.size
        color: Theme.inkSoft
        horizontalAlignment: input.horizontalAlignment
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        clip: contentWidth > width
        font: hint.font
        color: Theme.ink
        selectionColor: Theme.violet
        selectByMouse: true
        activeFocusOnTab: true
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: 200
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        onAccepted: field.accepted()
    }
}
