import QtQuick

TablePopup {
    Item { width: 1; height: 32 }
    PlayButton {}
}
