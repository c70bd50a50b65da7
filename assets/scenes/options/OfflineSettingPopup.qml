OnlineSettingPopup {
    social: false
}
