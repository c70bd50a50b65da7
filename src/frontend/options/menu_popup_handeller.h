/*
 * Holds the options panel's four buttons, looked up by name as the panel is constructed, so they
 * are there before Awake binds them to the handlers.
 */
#pragma once

#include "match/options/passing_panel.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The menu's small options panel.
class Menu_PopupHandeller : public PassingPanel {
 public:
  using PassingPanel::PassingPanel;

 private:
  void Awake() override;
  void OpenSettings() const;
  void OpenRules() const;
  void AskToExit() const;

  const ui::Button ButtonClose = Find("ButtonClose");
  const ui::Button ButtonSetting = Find("ButtonSetting");
  const ui::Button ButtonRules = Find("ButtonRules");
  const ui::Button ButtonExit = Find("ButtonExit");
};

}  // namespace tavlora
