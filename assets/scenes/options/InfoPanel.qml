import QtQuick
import widgets

DropPanel {
    objectName: "PopupInfo"
    x: 15
    visible: false

    Grid {
        columns: 2
        padding: 14
        spacing: 10

        Caption { width: 110; height: 32; text: "Rules" }
        Label { objectName: "VariationType"; height: 32; size: 24; color: Theme.ink }
        Caption { width: 110; height: 32; text: "Team Up" }
        Label { objectName: "TeamUpType"; height: 32; size: 24; color: Theme.ink }
    }
    SlabButton { objectName: "Button_Rules"; width: parent.width; icon: "rules"; text: "How to play"; size: 23 }
}
