import QtQuick
import widgets

Popup {
    objectName: "RulesPopup"
    title: "How to play"
    closeName: "ButtonClose"

    Row {
        RulesTab { objectName: "ButtonClassic"; text: "Classic"; page: classic }
        RulesTab { objectName: "ButtonQuick"; text: "Quick"; page: quick }
        RulesTab { objectName: "ButtonMaster"; text: "Master"; page: master }
        RulesTab { objectName: "ButtonTeamUp"; text: "Teams"; page: teams }
    }
    Item {
        width: parent.width
        // As tall as the tallest page, so that the card does not change with the tab.
        height: Math.max(classic.implicitHeight, quick.implicitHeight, master.implicitHeight, teams.implicitHeight)

        ClassicRules { id: classic; objectName: "PanelClassic"; visible: false }
        QuickRules { id: quick; objectName: "PanelQuick"; visible: false }
        MasterRules { id: master; objectName: "PanelMaster"; visible: false }
        TeamRules { id: teams; objectName: "PanelTeamUp"; visible: false }
    }
}
