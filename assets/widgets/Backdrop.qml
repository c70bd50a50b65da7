import QtQuick

Image {
    source: visible && width > 0 && height > 0 ? "image://picture/night" : ""
    sourceSize: Qt.size(width, height)
    // Drawn at its own pixels, so smoothing would change nothing but take the slow way.
    smooth: false
}
