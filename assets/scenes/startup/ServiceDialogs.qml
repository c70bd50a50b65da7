import QtQuick

Item {
    ServiceDialog { objectName: "NotoificationForSplash" }
    ServiceDialog { objectName: "MaintanaceMessage"; picture: "maintenance" }
    ServiceDialog { objectName: "UpdateApp"; picture: "gift"; action: "Update" }
}
