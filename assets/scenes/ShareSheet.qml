import QtQuick
import widgets

Sheet {
    objectName: "ShareSheet"
    title: "Share"
    titleName: "ShareSubject"
    closeName: "ButtonShareClose"

    Picture { objectName: "SharePicture"; width: parent.width; height: 340 }
    Box {
        width: parent.width
        height: message.height
        radius: 20
        color: Theme.sand

        Paragraph { id: message; objectName: "ShareText"; size: 21; padding: 18 }
    }
    SlabButton { objectName: "ButtonShareCopy"; width: parent.width; icon: "copy"; text: "Copy text" }
    SlabButton { objectName: "ButtonShareSave"; width: parent.width; face: "indigo"; icon: "save"; text: "Save picture" }
    Paragraph { objectName: "ShareOutcome"; visible: text !== ""; size: 18; color: Theme.inkSoft }
}
