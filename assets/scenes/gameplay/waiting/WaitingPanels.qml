import QtQuick
import widgets

Item {
    Later {
        objectName: "PrivateTablePanel"

        WaitingPanel {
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
        }
    }
    Later {
        objectName: "TeamTablePanel"

        WaitingPanel {
            objectName: "TeamTablePanel"
            title: "Team table"

            ShareCode { hint: "Your partner joins with this code.\nWe find the other pair." }
            SlabButton { objectName: "BackGame"; width: parent.width; radius: 26; face: "sand"; icon: "back"; text: "Leave the table" }
        }
    }
}
