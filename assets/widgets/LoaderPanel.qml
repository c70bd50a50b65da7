import QtQuick

// Covers the screen while an answer is awaited. Its owner turns the LoaderImage.
Item {
    property alias imageName: image.objectName

    width: 540
    height: 960

    Scrim {}
    Spinner { id: image; objectName: "LoaderImage"; anchors.centerIn: parent }
}
