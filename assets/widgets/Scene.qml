import QtQuick

// The root of a scene. Popups made from templates become its last children.
Item {
    objectName: "Canvas"
    width: 540
    height: 960
}
