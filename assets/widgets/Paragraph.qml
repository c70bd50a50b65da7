import QtQuick

// Running text on a card, as wide as its parent.
Label {
    width: parent.width
    size: 23
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    fontSizeMode: Text.FixedSize
    wrapMode: Text.Wrap
    maximumLineCount: 14
}
