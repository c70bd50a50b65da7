import QtQuick

Column {
    spacing: 10

    Rule {
        picture: "partners"
        heading: "Two against two"
        text: "Your partner sits opposite you. Teams can play Classic, Quick or Master."
    }
    Rule {
        picture: "leave_yard"
        heading: "Move your own pins"
        text: "You never move your partner's pins, even after you have finished."
    }
    Rule {
        picture: "capture"
        heading: "Mind your partner"
        text: "Landing on your partner's lone pin captures it too!"
    }
    Rule {
        picture: "first_home"
        heading: "Quick in teams"
        text: "Your first pin home finishes your part. Your other pins return to the yard."
    }
    Rule {
        picture: "team_win"
        heading: "Win together"
        text: "The first team with both partners finished wins."
    }
}
