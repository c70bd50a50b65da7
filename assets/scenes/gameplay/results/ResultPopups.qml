import QtQuick

Item {
    ResultCard { objectName: "WinPopup"; emblem: "trophy"; headlineName: "Headline"; goldName: "WinningBetAmount"; goldCaption: "Your prize" }
    ResultCard { objectName: "LosePopup"; emblem: "sad_pin"; festive: false; headlineName: "Headline"; goldName: "LoseAmount"; goldCaption: "You lost" }
    ResultCard { objectName: "WinPopup_TeamUp_Offline"; emblem: "trophy"; headlineName: "WinnerTeamName" }
}
