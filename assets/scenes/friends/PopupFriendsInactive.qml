import QtQuick
import widgets

Item {
    objectName: "PopupFriendsInactive"

    Popup {
        objectName: "ImageFriendsInactivePopup"
        title: "Who is listed?"
        closeName: "ButtonClosePopup"
        visible: false

        Paragraph { text: "Friends are the other players who use the test sign-in. A guest has none." }
        Paragraph { text: "Buddies are players you met at an online table who accepted your buddy request, or whose request you accepted." }
        Paragraph { text: "Challenge either to a private table, or tap a name to see their card."; color: Theme.inkSoft }
    }
}
