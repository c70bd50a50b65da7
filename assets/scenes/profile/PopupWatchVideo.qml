import QtQuick
import widgets

Item {
    objectName: "PopupWatchVideo"

    Popup {
        objectName: "ImageWatchFreeVideoPopup"
        scrimName: "ImagePopupBg"
        title: "Video bonus"
        closeName: "ButtonClosePopup"
        visible: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 270; height: 180; picture: "video_offer" }
        Paragraph { objectName: "BonusGoldAmount"; size: 32 }
        Paragraph { objectName: "NoVideo"; color: Theme.inkSoft; text: "No video is available." }
        Row {
            spacing: 10

            SlabButton { objectName: "ButtonWatchFreeVideo"; width: 215; size: 24; enabled: false; text: "Free video" }
            SlabButton { objectName: "ButtonWatchAddVideo"; width: 215; size: 24; enabled: false; text: "Advert" }
        }
    }
}
