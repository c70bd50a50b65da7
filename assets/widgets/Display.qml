pragma Singleton
import QtQuick

// What the stage tells the widgets.
QtObject {
    // Window pixels to a layout unit, so that pictures stay sharp.
    property real pixelRatio: 1
    // The topmost layer.
    property Item sheets
}
