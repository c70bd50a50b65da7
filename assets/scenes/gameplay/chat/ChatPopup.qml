import QtQuick
import widgets

Popup {
    objectName: "ChatPopup"
    title: "Chat"
    closeName: "ButtonCloseChat"
    visible: false

    Item {
        width: parent.width
        height: 300

        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 12
            visible: lines.contentHeight === 0

            Picture { x: 172; width: 96; height: 96; picture: "GamePlay/smile" }
            Paragraph { text: "Say hello to the table!"; color: Theme.inkSoft }
        }
        ScrollList {
            id: lines

            anchors.fill: parent
            rowsName: "PlayerchatParent"
            onContentHeightChanged: view.contentY = Math.max(0, contentHeight - height)
        }
    }
    Row {
        spacing: 12

        Field { objectName: "Message"; width: 344; height: 70; placeholder: "Your message"; maximumLength: 80; counted: true }
        SlabButton { objectName: "ButtonSendMessage"; width: 84; icon: "send" }
    }
}
