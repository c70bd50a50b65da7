import QtQuick

// Stands beside a list that is longer than it looks.
Box {
    required property Flickable view

    x: view.x + view.width + 8
    y: view.y + (view.height - height) * view.contentY / Math.max(1, view.contentHeight - view.height)
    width: 6
    height: Math.max(32, view.height * view.height / Math.max(1, view.contentHeight))
    radius: 3
    color: Theme.paperEdge
    visible: view.contentHeight > view.height
}
