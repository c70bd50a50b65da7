import QtQuick
import widgets

// The rules and the bet of an online table. What starts it follows below them.
Popup {
    property string panelName

    closeName: "ButtonClosePopup"
    spacing: 8
    visible: false
    Component.onCompleted: card.objectName = panelName

    Caption { text: "Rules" }
    ModeButtons {}
    Caption { text: "Bet"; topPadding: 14 }
    BetStepper {}
}
