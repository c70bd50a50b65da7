import QtQuick
import widgets

Scene {
    Logo { y: 120 }
}
