import QtQuick
import widgets

Popup {
    objectName: "ClaimPopup"
    title: "Referral code"
    closeName: "ButtonCloseClaim"
    visible: false

    Paragraph { text: "Enter the code of the friend who invited you." }
    Field { objectName: "ReferCodeText"; size: 30; placeholder: "Code"; horizontalAlignment: Text.AlignHCenter }
    SlabButton { objectName: "ButtonClaimSubmit"; width: parent.width; height: 76; size: 30; text: "Claim" }
}
