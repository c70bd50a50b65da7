import QtQuick
import widgets

Popup {
    objectName: "GoOnlinePopup"
    title: "You are offline"
    closeName: "ButtonCloseGoOnline"
    spacing: 24
    visible: false

    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 104; name: "wifi_off"; color: Theme.violet }
    Paragraph { text: "Go online as a guest to play for gold and to meet your friends." }
    SlabButton { objectName: "GoOnlineButton"; width: parent.width; height: 82; radius: 26; size: 30; text: "Go online" }
}
