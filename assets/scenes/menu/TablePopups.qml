import QtQuick
import widgets

// Each made when it is first opened.
Item {
    Later { objectName: "ImagePopupVariation1On1"; RandomTablePopup { objectName: "ImagePopupVariation1On1"; panelName: "Popup1On1"; title: "1 on 1" } }
    Later { objectName: "ImagePopupVariation4Players"; RandomTablePopup { objectName: "ImagePopupVariation4Players"; panelName: "Popup4Players"; title: "4 Players" } }
    Later { objectName: "ImagePopupVariationPrivateTable"; PrivateTablePopup { objectName: "ImagePopupVariationPrivateTable"; panelName: "PopupPrivateTable" } }
    Later { objectName: "ImagePopupVariationTeamUp"; TeamUpPopup { objectName: "ImagePopupVariationTeamUp"; panelName: "PopupTeamUp" } }
}
