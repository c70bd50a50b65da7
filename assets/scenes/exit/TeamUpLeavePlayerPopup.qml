LeaveQuestion {
    objectName: "TeamUpLeavePlayerPopup"
    title: "Leave the team?"
    question: "A team game needs all four players. If one leaves, it ends for everyone."
    visible: false
}
