import QtQuick
import widgets

Popup {
    objectName: "InternetConnectionLosePopup"
    z: 25
    spacing: 22

    Icon { anchors.horizontalCenter: parent.horizontalCenter; width: 88; name: "wifi_off"; color: Theme.violetDark }
    Paragraph { objectName: "TextMsg"; size: 26 }
    SlabButton { objectName: "ok"; width: parent.width; face: "sand" }
}
