import QtQuick
import widgets

// A tab and a page for each variant that the game lists, then those of team play. A variant's page
// is the file named after it.
Popup {
    id: popup

    property var variants: []

    objectName: "RulesPopup"
    title: "How to play"
    closeName: "ButtonClose"

    Row {
        Repeater {
            model: popup.variants

            RulesTab { objectName: "Button" + modelData; text: modelData; page: pages.count > index ? pages.itemAt(index) : null }
        }
        RulesTab { objectName: "ButtonTeamUp"; text: "Teams"; page: teams }
    }
    Item {
        width: parent.width
        // As tall as the tallest page, so that the card does not change with the tab.
        height: {
            let tallest = teams.implicitHeight
            for (let page = 0; page < pages.count; ++page) tallest = Math.max(tallest, pages.itemAt(page).implicitHeight)
            return tallest
        }

        Repeater {
            id: pages

            model: popup.variants

            Loader { objectName: "Panel" + modelData; visible: false; source: modelData + "Rules.qml" }
        }
        TeamRules { id: teams; objectName: "PanelTeamUp"; visible: false }
    }
}
