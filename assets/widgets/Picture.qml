import QtQuick

// One of the game's pictures by name ("coin"), or a downloaded one. Give it a width and a height.
Image {
    property string picture

    // Nothing is drawn for a popup until it opens.
    source: visible && picture ? "image://picture/" + picture : ""
    sourceSize: Qt.size(Math.round(width * Display.pixelRatio), Math.round(height * Display.pixelRatio))
    fillMode: Image.PreserveAspectFit
}
