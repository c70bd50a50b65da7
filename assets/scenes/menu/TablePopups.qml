import QtQuick

Item {
    RandomTablePopup { objectName: "ImagePopupVariation1On1"; panelName: "Popup1On1"; title: "1 on 1" }
    RandomTablePopup { objectName: "ImagePopupVariation4Players"; panelName: "Popup4Players"; title: "4 Players" }
    PrivateTablePopup { objectName: "ImagePopupVariationPrivateTable"; panelName: "PopupPrivateTable" }
    TeamUpPopup { objectName: "ImagePopupVariationTeamUp"; panelName: "PopupTeamUp" }
}
