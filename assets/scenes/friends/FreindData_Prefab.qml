import QtQuick
import widgets

Item {
    objectName: "FreindData_Prefab"
    width: parent.width
    height: 84

    ListRow {
        objectName: "Btn_PlayerProfile"
        width: 290
        height: parent.height

        Avatar { objectName: "Sprite_UserPhoto"; x: 10; y: 10; width: 64 }
        Label { objectName: "Text_UserName"; x: 86; y: 14; width: 194; height: 32; size: 23; minimumPixelSize: 12; color: Theme.ink }
        Label { objectName: "User_ID"; x: 86; y: 46; size: 17; color: Theme.inkSoft }
        Label { objectName: "FACEBOOK_ID"; visible: false }
    }
    SlabButton { objectName: "Btn_Challenge"; x: 298; width: 142; height: parent.height; size: 22; text: "Challenge" }
}
