import QtQuick
import widgets
import "../friends"

// What the header and the foot of the menu lead to, the topmost last.
Item {
    objectName: "AccountPopups"

    ProfileCard {}
    NameEditor {}
    CountryEditor {}
    LeaguePanel {}
    WithdrawPanel {}
    InvitePopup {}
    ClaimPopup {}
    PopupWatchVideo {}
    PopupFriendsActive {}
    PopupFriendsInactive {}
    MyPlayerProfile {}
}
