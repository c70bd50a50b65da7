import QtQuick
import widgets

// A player's pin and name. The colour panel opens over the name.
Item {
    id: row

    required property int index
    property bool teams

    width: 440
    height: 64

    Box { width: pin.width; height: pin.height; radius: 20; color: Theme.sand; opacity: Theme.dimmed }
    PinButton {
        id: pin
        objectName: "ButtonPinPlayers_" + row.index
        width: 92

        Icon { x: 64; y: 22; width: 22; name: "chevron_down"; color: Theme.inkSoft; rotation: colors.visible ? -90 : 0 }
    }
    Field {
        objectName: "InputFieldPlayerNames_" + row.index
        placeholderName: "PlaceHolderPlayerNames_" + row.index
        inputName: "TextPlayerNames_" + row.index
        x: 102
        width: row.teams ? 240 : 338
        color: Theme.panel
        placeholder: "Player " + (row.index + 1)
    }
    Caption { x: 350; width: 90; height: parent.height; visible: row.teams; size: 22; text: row.index % 2 ? "Team B" : "Team A" }
    Rectangle {
        id: colors
        objectName: "PanelColorsToSelect_" + row.index
        x: 102
        width: 338
        height: 64
        visible: false
        color: Theme.paper

        Repeater {
            model: Theme.colorNames

            PinButton {
                required property int index
                required property string modelData

                objectName: "Button" + modelData + "Color"
                x: 86 * index
                picture: "Menu/Pins/Pin" + modelData
                marked: picture === pin.picture
            }
        }
    }
}
