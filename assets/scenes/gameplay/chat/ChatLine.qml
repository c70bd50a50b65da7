import QtQuick
import widgets

Box {
    property alias text: line.text

    objectName: "PlayerchatPrefabs"
    width: line.contentWidth + 32
    height: line.contentHeight + 20
    radius: 18
    color: Theme.sand

    Paragraph { id: line; x: 16; y: 10; width: 396; size: 21; horizontalAlignment: Text.AlignLeft }
}
