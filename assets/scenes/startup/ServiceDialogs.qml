import QtQuick
import widgets

// Each is made when first shown.
Item {
    Later { objectName: "NotoificationForSplash"; ServiceDialog { objectName: "NotoificationForSplash" } }
    Later { objectName: "MaintanaceMessage"; ServiceDialog { objectName: "MaintanaceMessage"; picture: "maintenance" } }
    Later { objectName: "UpdateApp"; ServiceDialog { objectName: "UpdateApp"; picture: "gift"; action: "Update" } }
}
