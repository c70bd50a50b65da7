pragma Singleton
import QtQuick

// What the stage tells the widgets.
QtObject {
    // Window pixels to a layout unit, so that pictures stay sharp.
    property real pixelRatio: 1
    // The topmost layer.
    property Item sheets
    // Layout units that a window taller than the layout has above it and again below it. The header
    // rises by that much and the foot sinks by it, so that both keep to the window's edges.
    property real band: 0
}
