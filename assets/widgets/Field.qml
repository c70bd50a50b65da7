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
    // Shows how much of its limit the text takes.
    property bool counted: false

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
    Label {
        id: count
        objectName: "FieldCount"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: field.counted && input.length > 0
        size: 16
        color: input.length < input.maximumLength ? Theme.inkSoft : Theme.redDark
        text: input.length + "/" + input.maximumLength
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 20; rightMargin: count.visible ? count.width + 24 : 20 }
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
