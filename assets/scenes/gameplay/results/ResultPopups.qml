import QtQuick

Item {
    ResultCard { objectName: "WinPopup"; headlineName: "Headline"; goldName: "WinningBetAmount"; goldCaption: "Your prize" }
    ResultCard { objectName: "LosePopup"; festive: false; headlineName: "Headline"; goldName: "LoseAmount"; goldCaption: "You lost" }
    ResultCard { objectName: "WinPopup_TeamUp_Offline"; headlineName: "WinnerTeamName"; goldName: "LoseAmount"; goldCaption: "You lost" }
}
