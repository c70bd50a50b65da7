import QtQuick
import widgets

// The menu inside a game. Its close button lies on the button that opened it.
Item {
    objectName: "PopupMenu"
    width: 540
    height: 960
    visible: false

    Scrim { objectName: "ImagePopupBg"; color: "#80070A20"; onClicked: close.tapped() }
    RoundButton { id: close; objectName: "ButtonClosePopup"; x: 15; y: 18 - Display.band; icon: "close" }
    DropPanel {
        objectName: "ImageSettingsPopup"
        x: 15

        OptionRow { objectName: "ButtonSettings"; icon: "settings"; text: "Settings" }
        OptionRow { objectName: "ButtonGameInfo"; icon: "info"; text: "This game" }
        OptionRow { objectName: "ButtonExit"; icon: "logout"; text: "Leave game"; color: Theme.redDark }
    }
}
