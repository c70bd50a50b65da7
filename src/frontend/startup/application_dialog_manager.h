#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/made.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A title, a text and one button, over an overlay that blocks the scene.
class ServiceDialog : public Component {
 public:
  using Component::Component;

  // The action replaces the button's earlier one.
  void Show(std::string title, std::string message, Action on_ok);

 private:
  ui::Text Title = Find("Title");
  ui::Text TextMsg = Find("TextMsg");
  ui::Button ok = Find("ok");
};

// The dialogs that the service puts over any scene.
class ApplicationDialogManager : public Component {
 public:
  using Component::Component;
  static inline Ref<ApplicationDialogManager> Instance;

  void ShowNotificationPopup(std::string title, std::string message);
  void ShowMaintenanceMessage(std::string title, std::string message, bool isforcefully);
  void ShowAppUpdatePopup(std::string title, std::string message);

  // Each is made when first shown.
  const Made<ServiceDialog> NotoificationForSplash{Find("NotoificationForSplash")};
  const Made<ServiceDialog> MaintanaceMessage{Find("MaintanaceMessage")};
  const Made<ServiceDialog> UpdateApp{Find("UpdateApp")};

 private:
  void Awake() override { Instance = this; }
};

}  // namespace tavlora
