import QtQuick
import widgets

Item {
    objectName: "PopupFriendsInactive"

    Popup {
        objectName: "ImageFriendsInactivePopup"
        scrimName: "ImagePopupBg"
        title: "Who is listed?"
        closeName: "ButtonClosePopup"
        visible: false

        Paragraph { text: "Friends are the other players who use the test sign-in. A guest has none." }
        Paragraph { text: "Buddies are made at a table without a referee: one player sends a request, and the other accepts." }
        Paragraph { text: "Challenge either to a private table, or tap a name to see their card."; color: Theme.inkSoft }
    }
}
