import QtQuick
import widgets

// Fills the window and scales the 540 by 960 layout into it.
FocusScope {
    id: stage

    readonly property Item surface: surface

    function back() {
        const sheet = sheets.children[sheets.children.length - 1]
        if (sheet && sheet.visible)
            sheet.dismissed()
        else
            Host.back()
    }

    function shake() {
        shaking.restart()
    }

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: event => { if (!event.isAutoRepeat) back() }
    Keys.onBackPressed: back()

    Binding { target: Display; property: "pixelRatio"; value: surface.scale }
    Binding { target: Display; property: "sheets"; value: sheets }
    Binding { target: Display; property: "band"; value: Math.max(0, (stage.height / surface.scale - surface.height) / 2) }

    Backdrop { anchors.fill: parent }

    Item {
        id: surface

        width: 540
        height: 960
        anchors.centerIn: parent
        scale: Math.min(stage.width / width, stage.height / height)

        // Below everything, so it only hears of presses that no button or popup took.
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => Host.pointer(mouse.x, mouse.y, true)
            onPositionChanged: mouse => Host.pointer(mouse.x, mouse.y, true)
            onReleased: mouse => Host.pointer(mouse.x, mouse.y, false)
            onCanceled: Host.pointer(mouseX, mouseY, false)
        }
        Item { objectName: "SceneLayer"; anchors.fill: parent }
        Item { objectName: "LastingLayer"; anchors.fill: parent }
        // A dialog takes every press outside it, even one on a button drawn above it or in a band.
        MouseArea {
            anchors { fill: parent; margins: -Theme.overscan }
            onPressed: mouse => {
                const point = mapToItem(surface, mouse.x, mouse.y)
                mouse.accepted = Host.dialogTakes(point.x, point.y)
            }
        }
        Item { id: sheets; objectName: "SheetLayer"; anchors.fill: parent }
    }

    SequentialAnimation {
        id: shaking
        loops: 2
        NumberAnimation { target: surface.anchors; property: "horizontalCenterOffset"; to: 3; duration: 30 }
        NumberAnimation { target: surface.anchors; property: "horizontalCenterOffset"; to: -3; duration: 50 }
        NumberAnimation { target: surface.anchors; property: "horizontalCenterOffset"; to: 0; duration: 30 }
    }
}
