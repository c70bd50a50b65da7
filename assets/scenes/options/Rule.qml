import QtQuick
import widgets

// One rule: a small picture, a heading and a sentence or two.
Item {
    property string picture
    property alias heading: heading.text
    property alias text: body.text

    width: 440
    height: 112

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 155; height: 96; picture: "rules/" + parent.picture }
    Column {
        x: 169
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter

        Label { id: heading; width: parent.width; size: 22; color: Theme.ink }
        Paragraph { id: body; size: 18; color: Theme.inkSoft; horizontalAlignment: Text.AlignLeft }
    }
}
