import QtQuick
import widgets

// The menu's options panel. Its close button lies on the button that opened it.
Item {
    objectName: "OptionsPanel"
    width: 540
    height: 960
    visible: false

    Scrim { color: "#80070A20"; onClicked: close.tapped() }
    RoundButton { id: close; objectName: "ButtonClose"; x: 461; y: 20 - Display.band; icon: "close" }
    DropPanel {
        x: 245

        OptionRow { objectName: "ButtonSetting"; icon: "settings"; text: "Settings" }
        OptionRow { objectName: "ButtonRules"; icon: "rules"; text: "How to play" }
        OptionRow { objectName: "ButtonRateUS"; icon: "star"; text: "Rate us" }
        OptionRow { objectName: "ButtonExit"; icon: "exit"; text: "Exit"; color: Theme.redDark }
    }
}
