import QtQuick
import widgets

Popup {
    objectName: "ImageEditProfilePopup"
    scrimName: "ImagePopupBg"
    title: "Edit profile"
    closeName: "EditButtonClosePopup"
    spacing: 12
    visible: false

    Caption { text: "Name" }
    Field { objectName: "UserNameEditProfile"; placeholder: "Up to 15 characters" }
    Caption { text: "Picture"; topPadding: 8 }
    ScrollList {
        width: parent.width
        height: 340

        Grid { objectName: "ProfilePicParentPanel"; columns: 4; spacing: 8 }
    }
    SlabButton { objectName: "EditSaveButton"; width: parent.width; height: 76; size: 30; text: "Save" }
}
