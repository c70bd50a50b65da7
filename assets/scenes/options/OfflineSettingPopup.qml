OnlineSettingPopup {
    objectName: "OfflineSettingPopup_Prefab"
    social: false
}
