import QtQuick

Column {
    spacing: 10

    Rule {
        picture: "leave_yard"
        heading: "Start with a six"
        text: "Pins come out, move and earn extra rolls just as in Classic. With all four in the yard, a six comes by your fourth roll."
    }
    Rule {
        picture: "locked_home"
        heading: "Home is locked"
        text: "Until you have captured, your pins pass your home column and go round again."
    }
    Rule {
        picture: "capture"
        heading: "Capture to unlock"
        text: "One capture opens the way home for all your pins."
    }
    Rule {
        picture: "safe"
        heading: "Stars are safe"
        text: "Wait on a star for a rival to pass, then give chase."
    }
    Rule {
        picture: "first_home"
        heading: "One home to win"
        text: "The first pin to reach the centre wins the game."
    }
}
