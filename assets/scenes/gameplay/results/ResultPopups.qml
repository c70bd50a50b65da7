import QtQuick
import widgets

// Each is made when a game ends.
Item {
    Later { objectName: "WinPopup"; ResultCard { objectName: "WinPopup"; headlineName: "Headline"; goldName: "WinningBetAmount"; goldCaption: "Your prize" } }
    Later { objectName: "LosePopup"; ResultCard { objectName: "LosePopup"; festive: false; headlineName: "Headline"; goldName: "LoseAmount"; goldCaption: "You lost" } }
    Later { objectName: "WinPopup_TeamUp_Offline"; ResultCard { objectName: "WinPopup_TeamUp_Offline"; headlineName: "WinnerTeamName"; goldName: "LoseAmount"; goldCaption: "You lost" } }
}
