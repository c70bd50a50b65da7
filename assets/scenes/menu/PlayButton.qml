import QtQuick
import widgets

SlabButton {
    objectName: "ButtonPlay"
    width: parent.width
    height: 82
    radius: 26
    size: 30
    text: "Play"
}
