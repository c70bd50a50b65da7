import QtQuick
import widgets

Popup {
    id: popup

    objectName: "PopupOpenkill1enter"
    visible: false
    title: "Capture to enter"

    Picture { width: parent.width; height: 104; picture: "board/no_entry" }
    Paragraph { text: "This way home opens once its player has captured a pin. Until then that player's pins keep circling the board." }
    SlabButton { objectName: "ButtonCloseKill1Enter"; width: parent.width; text: "Got it"; onTapped: popup.visible = false }
}
