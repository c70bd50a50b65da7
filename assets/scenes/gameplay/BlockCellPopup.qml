import QtQuick
import widgets

Popup {
    id: popup

    objectName: "PopupOpenkill1enter"
    visible: false
    title: "Capture to enter"

    Picture { width: parent.width; height: 104; picture: "board/no_entry" }
    Paragraph { text: "This way home is locked. Send one opponent's pin back to its yard to open it. Until then the pins keep circling the board." }
    SlabButton { objectName: "ButtonCloseKill1Enter"; width: parent.width; text: "Got it"; onTapped: popup.visible = false }
}
