import QtQuick

Item {
    RandomTablePopup { objectName: "ImagePopupVariation1On1"; title: "1 on 1" }
    RandomTablePopup { objectName: "ImagePopupVariation4Players"; title: "4 Players" }
    PrivateTablePopup { objectName: "ImagePopupVariationPrivateTable" }
    TeamUpPopup { objectName: "ImagePopupVariationTeamUp" }
}
