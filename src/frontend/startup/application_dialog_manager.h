#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A title, a text and one button, over an overlay that blocks the scene.
class ServiceDialog : public Component {
 public:
  using Component::Component;

  // The action replaces the button's earlier one.
  void Show(std::string title, std::string message, Action on_ok);
  void Hide() const { object().Hide(); }
  bool IsShown() const { return object().IsActive(); }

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

  ServiceDialog& NotoificationForSplash = Find("NotoificationForSplash").Add<ServiceDialog>();
  ServiceDialog& MaintanaceMessage = Find("MaintanaceMessage").Add<ServiceDialog>();
  ServiceDialog& UpdateApp = Find("UpdateApp").Add<ServiceDialog>();

 private:
  void Awake() override { Instance = this; }
};

}  // namespace tavlora
