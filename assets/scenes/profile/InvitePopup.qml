import QtQuick
import widgets

Popup {
    objectName: "InvitePopup"
    title: "Invite"
    closeName: "ButtonCloseInvite"
    visible: false

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; picture: "gift" }
    Paragraph { text: "When a friend enters your code, you both get gold." }
    Box {
        width: parent.width
        height: 72
        radius: 20
        color: Theme.goldLight
        borderWidth: 3
        borderColor: Theme.yellow

        Label {
            objectName: "ReferalCodeText"
            anchors { fill: parent; margins: 14 }
            size: 26
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }
    SlabButton { objectName: "ButtonShare"; width: parent.width; height: 76; size: 30; icon: "share"; text: "Invite a friend" }
    SlabButton { objectName: "ClaimButton"; width: parent.width; face: "violet"; text: "I have a code" }
}
