import QtQuick
import widgets
import "../friends"

// What the header and the foot of the menu lead to, the topmost last. Most are made when they are
// first opened.
Item {
    objectName: "AccountPopups"

    Later { objectName: "ImageProfilePopup"; ProfileCard {} }
    Later { objectName: "ImageEditProfilePopup"; NameEditor {} }
    Later { objectName: "ImageEditCountryProfilePopup"; CountryEditor {} }
    Later { objectName: "LeaguePanel"; LeaguePanel {} }
    Later { objectName: "WithdrawPanel"; WithdrawPanel {} }
    Later { objectName: "InvitePopup"; InvitePopup {} }
    Later { objectName: "ClaimPopup"; ClaimPopup {} }
    PopupWatchVideo {}
    PopupFriendsActive {}
    PopupFriendsInactive {}
    MyPlayerProfile {}
}
