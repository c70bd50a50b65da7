import QtQuick

Picture {
    property string name
    property color color: Theme.white

    width: 40
    height: width
    picture: name ? "icons/" + name + "?" + color.toString().slice(-6) : ""
}
