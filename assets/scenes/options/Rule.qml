import QtQuick
import widgets

// One rule: a small picture, a heading and a sentence or two.
Item {
    property string picture
    property alias heading: heading.text
    property alias text: body.text

    width: 440
    height: Math.max(112, words.height + 12)

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 155; height: 96; picture: "rules/" + parent.picture }
    Column {
        id: words

        x: 169
        width: parent.width - x
        anchors.verticalCenter: parent.verticalCenter

        Label { id: heading; width: parent.width; size: 22; color: Theme.ink }
        Paragraph { id: body; objectName: "RuleText"; size: 18; color: Theme.inkSoft; horizontalAlignment: Text.AlignLeft }
    }
}
