import QtQuick
import widgets

Item {
    WaitingPanel {
        id: privateTable

        objectName: "PrivateTablePanel"
        title: league.visible ? "League table" : "Private table"

        ShareCode { hint: "Your friends join with this code" }
        Column {
            id: league

            objectName: "TextWait"
            width: parent.width
            spacing: 16
            visible: false

            Picture { x: 150; width: 140; height: 140; picture: "medal" }
            Paragraph { text: "The league's players are gathering.\nThe game starts by itself."; size: 25 }
        }
        SlabButton { objectName: "StartGame"; width: parent.width; height: 76; radius: 26; size: 30; text: "Start" }
        SlabButton { objectName: "BackButton"; width: parent.width; radius: 26; face: "sand"; icon: "back"; text: "Leave the table" }
        Popup {
            objectName: "Popup_Msg"
            parent: privateTable
            z: 1
            title: "Leave the table?"
            visible: false

            Paragraph { text: "The game has not started yet, so leaving costs you nothing."; bottomPadding: 8 }
            Row {
                spacing: 12

                SlabButton { objectName: "No"; width: 214; face: "sand"; text: "Stay" }
                SlabButton { objectName: "Yes"; width: 214; face: "red"; text: "Leave" }
            }
        }
    }
    WaitingPanel {
        objectName: "TeamTablePanel"
        title: "Team table"

        ShareCode { hint: "Your partner joins with this code.\nWe find the other pair." }
        SlabButton { objectName: "BackGame"; width: parent.width; radius: 26; face: "sand"; icon: "back"; text: "Leave the table" }
    }
    Popup {
        objectName: "responsebackpopup"
        title: "Mixed teams"
        visible: false

        Paragraph { text: "This table is not made of two pairs, so your partner may not be the one you invited."; bottomPadding: 8 }
        SlabButton { objectName: "ok"; width: parent.width; text: "OK" }
    }
}
