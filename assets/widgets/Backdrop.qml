import QtQuick

Image {
    source: visible && width > 0 && height > 0 ? "image://picture/night" : ""
    sourceSize: Qt.size(width, height)
}
