import QtQuick
import widgets

Popup {
    objectName: "ImagePopupVariationPlayOffline"
    title: "Play Offline"
    closeName: "ButtonClosePopup"
    visible: false
    spacing: 10
    Component.onCompleted: card.objectName = "PopupPlayOffline"

    Caption { text: "Rules" }
    ModeButtons {}
    Caption { text: "Players"; topPadding: 4 }
    Row {
        spacing: 10

        CountChoice { choice: 0 }
        CountChoice { choice: 1 }
        CountChoice { choice: 2 }
    }
    // One switch for each state, which a tap does not flip: the other one takes its place.
    Switch { objectName: "ButtonTeamUpModeDisable"; icon: "friends"; text: "Team Up, 2 against 2"; onTapped: checked = false }
    Switch { id: teamsOn; objectName: "ButtonTeamUpModeEnable"; visible: false; icon: "friends"; text: "Team Up, 2 against 2"; checked: true; onTapped: checked = true }
    Repeater {
        model: 4

        SeatRow { teams: teamsOn.visible }
    }
    Item { width: 1; height: 2 }
    SlabButton { objectName: "ButtonPlay"; width: parent.width; height: 82; radius: 26; size: 32; text: "Play" }
}
