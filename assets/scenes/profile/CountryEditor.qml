import QtQuick
import widgets

Popup {
    objectName: "ImageEditCountryProfilePopup"
    scrimName: "ImagePopupBg"
    title: "Country"
    closeName: "ButtonCloseCountry"
    visible: false

    Row {
        spacing: 16

        Flag { objectName: "ProfileEditCountryImage"; width: 72; anchors.verticalCenter: parent.verticalCenter }
        Field { objectName: "CountrySearch"; width: 352; placeholder: "Search" }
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
        Paragraph { objectName: "NoCountry"; y: 40; color: Theme.inkSoft; text: "No country has that name."; visible: false }
    }
    SlabButton { objectName: "EditConfirmButton"; width: parent.width; height: 76; size: 30; text: "Confirm" }
}
