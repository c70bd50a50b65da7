import QtQuick

// One line of plain text. Given a width, it shrinks to fit and is cut short only after that.
Text {
    property int size: 21

    textFormat: Text.PlainText
    color: Theme.white
    font { family: Theme.font; bold: true; pixelSize: size; hintingPreference: Font.PreferNoHinting }
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: size * 0.7
    elide: Text.ElideRight
}
