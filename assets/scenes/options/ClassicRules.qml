import QtQuick

Column {
    spacing: 10

    Rule {
        picture: "leave_yard"
        heading: "Start with a six"
        text: "A six brings a pin out of your yard. Then race it clockwise round the board. With all four in the yard, a six comes by your fourth roll."
    }
    Rule {
        picture: "capture"
        heading: "Capture"
        text: "Land alone on a lone rival pin to send it back to its yard."
    }
    Rule {
        picture: "safe"
        heading: "Stars are safe"
        text: "No pin can be captured on a cell with a star."
    }
    Rule {
        picture: "extra_roll"
        heading: "Roll again"
        text: "After a six, a capture or a pin home. A third six in a row ends your turn."
    }
    Rule {
        picture: "all_home"
        heading: "Four home to win"
        text: "Bring all four pins to the centre. Each needs the exact number."
    }
}
