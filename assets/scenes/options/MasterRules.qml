import QtQuick

Column {
    spacing: 10

    Rule {
        picture: "locked_home"
        heading: "Capture to get home"
        text: "Your home column opens only after your first capture."
    }
    Rule {
        picture: "pair"
        heading: "Pairs move as one"
        text: "Two of your pins on a cell with no star move on a 2, 4 or 6, by half the roll."
    }
    Rule {
        picture: "pair_wall"
        heading: "Pairs are walls"
        text: "No pin may pass a pair, not even your own. A single pin cannot land on one."
    }
    Rule {
        picture: "pair_capture"
        heading: "Pair takes pair"
        text: "Only a pair captures a pair. It cannot land on a lone pin."
    }
    Rule {
        picture: "all_home"
        heading: "Four home to win"
        text: "Sixes, stars and extra rolls work as in Classic. With all four in the yard, a six comes by your fourth roll."
    }
}
