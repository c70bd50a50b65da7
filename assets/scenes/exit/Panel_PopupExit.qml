LeaveQuestion {
    objectName: "Panel_PopupExit(Clone)"
    title: "Exit"
    z: 30
}
