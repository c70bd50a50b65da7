import QtQuick

// A popup of the topmost layer. The back key and a tap beside it dismiss it.
Popup {
    signal dismissed

    onCloseTapped: dismissed()
    onScrimTapped: dismissed()
}
