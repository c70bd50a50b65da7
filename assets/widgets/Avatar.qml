import QtQuick

Picture {
    width: 56
    height: width
    picture: "no_avatar"
}
