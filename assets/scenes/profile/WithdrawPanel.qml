import QtQuick
import widgets

Popup {
    objectName: "WithdrawPanel"
    title: "Withdraw"
    closeName: "ButtonCloseWithdraw"
    spacing: 12
    visible: false

    Caption { text: "Gold" }
    Field { objectName: "WithDrawGoldAmount"; placeholder: "Amount" }
    Caption { text: "E-mail address" }
    Field { objectName: "WithDrawMessage"; placeholder: "name@example.org" }
    Caption { text: "Payment method" }
    Dropdown { objectName: "PaymentMethod"; captionName: "PaymentMethodText"; title: "Payment method"; size: 24 }
    Paragraph {
        size: 19
        color: Theme.inkSoft
        topPadding: 4
        bottomPadding: 4
        text: "The gold leaves your account and your request is recorded. The game pays no money."
    }
    SlabButton { objectName: "ButtonWithdrawSubmit"; width: parent.width; height: 76; size: 30; text: "Submit" }
}
