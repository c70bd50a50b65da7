import QtQuick

SeatItem {
    id: container

    property Item ringLayer
    property Item figureLayer

    Repeater {
        model: 4

        Pin {
            required property int index
            objectName: "Pin_" + (index + 1)
            colorName: container.colorName
            ringLayer: container.ringLayer
            figureLayer: container.figureLayer
        }
    }
}
