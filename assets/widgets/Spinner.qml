import QtQuick

Picture {
    width: 88
    height: width
    picture: "spinner"
}
