import QtQuick
import widgets
import "geometry.js" as Geometry

Item {
    objectName: "Board"
    width: Geometry.side
    height: width

    Picture { x: -7; y: -7; width: 524; height: 530; picture: "board/ring_cells"; smooth: Display.pixelRatio !== 1 }
    Repeater {
        model: 4
        Quarter { required property int index; objectName: "GameObject_BoardContainerCells_" + index; seat: index }
    }
    Item { id: floor }
    Item { id: figures }
    Repeater {
        model: 4
        PinContainer {
            required property int index
            objectName: "GameObject_PinContainer_" + index
            ringLayer: floor
            figureLayer: figures
        }
    }
    Burst {
        objectName: "WinPartical"
        anchors.centerIn: parent
        count: 36
        reach: 230
        duration: 1500
        colors: [Theme.white, Theme.violet, Theme.goldLight].concat(Theme.seatColors)
    }
}
