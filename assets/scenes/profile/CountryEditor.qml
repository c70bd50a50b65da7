import QtQuick
import widgets

Popup {
    objectName: "ImageEditCountryProfilePopup"
    scrimName: "ImagePopupBg"
    title: "Country"
    closeName: "ButtonCloseCountry"
    visible: false

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        Caption { height: 36; text: "Your flag now" }
        Flag { objectName: "ProfileEditCountryImage"; width: 48 }
    }
    Item {
        width: parent.width
        height: 540

        // Far more rows than exist: the few that do are moved to where the player looks.
        Flickable {
            id: view

            property int count: 0
            readonly property int pitch: 72

            objectName: "CountryList"
            anchors.fill: parent
            contentHeight: count * pitch
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            maximumFlickVelocity: 6000

            Item { objectName: "ProfileCountryParentPanel"; width: view.width }
        }
        ScrollMark { view: view }
    }
    SlabButton { objectName: "EditConfirmButton"; width: parent.width; height: 76; size: 30; text: "Confirm" }
}
