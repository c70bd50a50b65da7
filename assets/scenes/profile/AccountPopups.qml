import QtQuick
import widgets
import "../friends"

// What the header and the foot of the menu lead to, the topmost last. Each is made when it is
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
    Later { objectName: "PopupWatchVideo"; PopupWatchVideo {} }
    Later { objectName: "PopupFriendsActive"; PopupFriendsActive {} }
    Later { objectName: "PopupFriendsInactive"; PopupFriendsInactive {} }
    Later { objectName: "MyPlayerProfile"; MyPlayerProfile {} }
}
