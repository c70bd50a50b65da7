import QtQuick
import widgets

// What the waiting panels ask and tell. Above the game menu's button, which they dim.
Item {
    Later {
        objectName: "Popup_Msg"

        Popup {
            objectName: "Popup_Msg"
            title: "Leave the table?"
            visible: false

            Paragraph { text: "The game has not started yet, so leaving costs you nothing."; bottomPadding: 8 }
            Row {
                spacing: 12

                SlabButton { objectName: "No"; width: 214; face: "sand"; text: "Stay" }
                SlabButton { objectName: "Yes"; width: 214; face: "red"; text: "Leave" }
            }
        }
    }
    Later {
        objectName: "responsebackpopup"

        Popup {
            objectName: "responsebackpopup"
            title: "Mixed teams"
            visible: false

            Paragraph { text: "This table is not made of two pairs, so your partner may not be the one you invited."; bottomPadding: 8 }
            SlabButton { objectName: "ok"; width: parent.width; text: "OK" }
        }
    }
}
