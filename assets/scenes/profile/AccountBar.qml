import QtQuick
import widgets

// The foot of the menu.
Row {
    x: 34
    y: 842 + Display.band
    spacing: 38

    RoundButton { objectName: "ButtonFriendsActive"; text: "Friends"; icon: "friends" }
    RoundButton {
        objectName: "ButtonPlayerLeague"
        text: "League"

        Icon { anchors.centerIn: parent; name: "star"; color: Theme.yellow }
    }
    RoundButton {
        objectName: "ButtonWithdraw"
        text: "Withdraw"

        Picture { anchors.centerIn: parent; width: 34; height: 34; picture: "coin" }
    }
    RoundButton { objectName: "ButtonInvite"; text: "Invite"; icon: "plus" }
    RoundButton { objectName: "ButtonBonus"; text: "Bonus"; icon: "play" }
}
