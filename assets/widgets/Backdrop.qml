import QtQuick

Image {
    source: width > 0 && height > 0 ? "image://picture/night" : ""
    sourceSize: Qt.size(width, height)
    cache: false
}
