import QtQuick
import widgets

Flow {
    width: 492
    spacing: 16

    LaunchTile { objectName: "Button1On1"; face: "red"; text: "1 on 1"; pins: ["Red", "Green"] }
    LaunchTile { objectName: "ButtonTeamUp"; face: "yellow"; text: "Team Up"; pins: ["Red", "Red", "Blue", "Blue"] }
    LaunchTile { objectName: "Button4Players"; face: "green"; text: "4 Players"; pins: Theme.colorNames }
    LaunchTile { objectName: "ButtonPrivateTable"; face: "blue"; text: "Private Table"; pins: ["Yellow", "Green", "Blue"] }
    SlabButton { objectName: "ButtonPlayOffline"; width: 492; height: 82; radius: 28; face: "violet"; size: 29; text: "Play Offline" }
}
