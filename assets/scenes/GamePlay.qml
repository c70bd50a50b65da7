import QtQuick
import widgets
import "exit"
import "gameplay"
import "gameplay/chat"
import "gameplay/peer"
import "gameplay/results"
import "gameplay/waiting"
import "options"

Scene {
    GoldPill { objectName: "WinningAmount"; x: 175; y: 26 - Display.band; width: 190; visible: false }
    RoundButton { objectName: "ButtonInfo"; x: 461; y: 18 - Display.band; icon: "info" }
    Table {}
    ChatButtons {}
    Later { objectName: "PlayerAutoPlay"; AutoPlaySwitch {} }
    PrizePanel {}
    Later { objectName: "SearchingPlayer"; SearchingPanel {} }
    WaitingPanels {}
    // Above those panels, as the way out of them.
    RoundButton { objectName: "ButtonMenu"; x: 15; y: 18 - Display.band; icon: "menu" }
    WaitingDialogs {}

    Later { objectName: "ChatEmojiPopup"; ChatEmojiPopup {} }
    Later { objectName: "PopupOpenkill1enter"; BlockCellPopup {} }
    Later { objectName: "TeamUpLeavePlayerPopup"; TeamUpLeavePlayerPopup {} }
    Later { objectName: "PopupInfo"; InfoPanel {} }
    Later { objectName: "PopupMenu"; GameMenu {} }
    Later { objectName: "MultiplayerWork"; MultiplayerWork {} }
    ResultPopups {}

    LoaderPanel { objectName: "LoaderPanel"; z: 10; visible: false }
    Later { objectName: "ResponsePopup"; MessagePopup { objectName: "ResponsePopup"; messageName: "TextMessage"; z: 20; visible: false } }
}
