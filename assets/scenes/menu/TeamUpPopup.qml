import QtQuick
import widgets

TablePopup {
    title: "Team Up"

    Caption { text: "You get a code to give to your partner"; topPadding: 14 }
    PlayButton { objectName: "CreateTable" }
    JoinByCode { caption: "Or join your partner"; placeholder: "Team code" }
}
