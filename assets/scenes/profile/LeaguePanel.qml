import QtQuick
import widgets

Popup {
    objectName: "LeaguePanel"
    title: "League"
    closeName: "ButtonClosePlayerLeague"
    spacing: 12
    visible: false

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 104; height: 104; picture: "trophy" }
    Label {
        objectName: "HeadingLeagueTimer"
        width: parent.width
        height: 36
        size: 27
        color: Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph { objectName: "LeagueTerms"; size: 19; color: Theme.inkSoft; bottomPadding: 4 }
    Column { objectName: "LeagueParentPanel"; width: parent.width; spacing: 8 }
    Item {
        objectName: "StartLeagueGame"
        width: parent.width
        height: 76
        visible: false

        SlabButton { objectName: "StartBtnLeague"; anchors.fill: parent; size: 30; text: "Start" }
    }
}
