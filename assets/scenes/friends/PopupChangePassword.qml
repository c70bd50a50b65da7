import QtQuick
import widgets

Popup {
    objectName: "PopupChangePassword"
    title: "Password"
    closeName: "Btn_Close"
    spacing: 12
    visible: false

    Caption { text: "Current password" }
    Field { objectName: "Current_Password"; secret: true; placeholder: "Empty if you have none yet" }
    Caption { text: "New password" }
    Field { objectName: "New_Password"; secret: true; placeholder: "At least 4 characters" }
    Caption { text: "New password again" }
    Field { objectName: "Confirm_Password"; secret: true }
    Item { width: 1; height: 1 }
    SlabButton { objectName: "Btn_Submit"; width: parent.width; height: 76; size: 30; text: "Change" }
}
