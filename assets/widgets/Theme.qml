pragma Singleton
import QtQuick

QtObject {
    readonly property string font: "Quicksand"

    // On the night sky.
    readonly property color night: "#12163D"
    readonly property color panel: "#2A3272"
    readonly property color well: "#0D1130"
    readonly property color scrim: "#C7070A20"
    readonly property color white: "#FFFFFF"
    readonly property color mist: "#B9C1F0"
    readonly property color halo: "#E8EBFF"

    // On a card and on the board.
    readonly property color paper: "#FFFBF2"
    readonly property color paperEdge: "#CFC3A6"
    readonly property color sand: "#EFE7D4"
    readonly property color boardFrame: "#E6DCC6"
    readonly property color boardStar: "#CBBE9F"
    readonly property color ink: "#1B2150"
    readonly property color inkSoft: "#5B6190"
    readonly property color goldLight: "#FFF3C9"

    readonly property color red: "#E5484D"
    readonly property color redDark: "#A82A31"
    readonly property color yellow: "#F5B82E"
    readonly property color yellowDark: "#B9800A"
    readonly property color green: "#1FA463"
    readonly property color greenDark: "#1A7C4D"
    readonly property color blue: "#3E8BF0"
    readonly property color blueDark: "#2259AD"
    readonly property color violet: "#7A5CF0"
    readonly property color violetDark: "#4E36B0"

    // By colour index.
    readonly property var colorNames: ["Red", "Yellow", "Green", "Blue"]
    readonly property var seatColors: [red, yellow, green, blue]
    readonly property var seatShades: [redDark, yellowDark, greenDark, blueDark]

    // The faces of a slab: its top, the edge below it, and what is written on it.
    readonly property var slabs: ({
        "red": { top: red, edge: redDark, ink: white },
        "yellow": { top: yellow, edge: yellowDark, ink: ink },
        "green": { top: green, edge: greenDark, ink: white },
        "blue": { top: blue, edge: blueDark, ink: white },
        "violet": { top: violet, edge: violetDark, ink: white },
        "indigo": { top: "#39437F", edge: "#232A5C", ink: white },
        "sand": { top: sand, edge: paperEdge, ink: ink },
        "disabled": { top: "#E4E2E6", edge: "#E4E2E6", ink: inkSoft },
        "Common/btn_darkgreen": { top: greenDark, edge: "#0F5233", ink: white },
        "Common/btn_lightgreen": { top: "#C9EFD9", edge: "#8FCBA9", ink: ink }
    })

    readonly property int smallestTarget: 64
    readonly property real dimmed: 0.45
    // Far enough beyond the layout to cover a window of any shape.
    readonly property int overscan: 4000
}
