import QtQuick

// The small heading above a control on a card.
Label {
    size: 19
    color: Theme.inkSoft
    leftPadding: 2
}
