import QtQuick
import widgets

Popup {
    id: menu

    objectName: "PopupMenu"
    visible: false
    title: "Menu"
    closeName: "ButtonCloseMenu"
    onCloseTapped: visible = false
    onScrimTapped: visible = false

    SlabButton { objectName: "ButtonSettings"; width: parent.width; face: "indigo"; icon: "settings"; text: "Settings" }
    SlabButton { objectName: "ButtonExit"; width: parent.width; face: "red"; icon: "exit"; text: "Exit game" }
}
