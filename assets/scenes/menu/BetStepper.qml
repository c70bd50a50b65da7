import QtQuick
import widgets

Row {
    objectName: "TextGoldAmount"

    property string text

    spacing: 12

    SlabButton { objectName: "MinusGoldAmount"; width: 80; face: "indigo"; icon: "minus" }
    Dropdown {
        objectName: "BetDropDownList"
        captionName: "BetAmount"
        width: 256
        title: "Bet"
        picture: "coin"
        size: 34
        text: parent.text
    }
    SlabButton { objectName: "AddGoldAmount"; width: 80; face: "indigo"; icon: "plus" }
}
