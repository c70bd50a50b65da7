import QtQuick

// A card over a scrim, with its children in a column. The card is as tall as they need.
Item {
    id: popup

    property alias title: title.text
    property alias titleName: title.objectName
    // Giving the close button a name is what shows it.
    property alias closeName: close.objectName
    property alias spacing: column.spacing
    property alias scrimColor: scrim.color
    property alias scrimName: scrim.objectName
    readonly property Item card: card
    // Nothing outside it can be tapped while it is shown.
    readonly property bool modal: true
    default property alias content: column.data

    signal closeTapped
    signal scrimTapped

    width: 540
    height: 960
    onVisibleChanged: if (visible) entrance.restart()
    Component.onCompleted: if (visible) entrance.start()

    children: [
        Scrim { id: scrim; onClicked: popup.scrimTapped() },
        Card {
            id: card
            x: 24
            y: Math.round((popup.height - height - 8) / 2)
            width: 492
            height: column.y + column.height + 32

            Label {
                id: title
                x: close.visible ? 84 : 26
                y: 18
                width: card.width - 2 * x
                height: 64
                size: 38
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
            }
            CloseButton {
                id: close
                x: card.width - 80
                y: 18
                visible: objectName !== ""
                onTapped: popup.closeTapped()
            }
            Column {
                id: column
                x: 26
                y: title.text || close.objectName ? 100 : 36
                width: 440
                spacing: 16
            }
            NumberAnimation on scale {
                id: entrance
                running: false
                from: 0.92
                to: 1
                duration: 180
                easing.type: Easing.OutBack
            }
        }
    ]
}
