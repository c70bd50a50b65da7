#pragma once

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The rules popup: a page for each variant and one for team play. It exists only while it is open.
class PopupRules : public Component {
 public:
  using Component::Component;

  // Chooses the page that the next popup opens on. A mode that has no page changes nothing.
  static void SelectPageOf(std::string_view game_mode);
  static void Open();
  static void OpenForCurrentMode();

  void OpenRule(const Object& PanelToOpen, const ui::Button& ButtonClicked) const;

 private:
  struct Page {
    Object panel;
    ui::Button tab;
  };

  void Awake() override;

  // In the order of ExitGameHandeller::GameModePanelToOpen.
  const std::array<Page, 4> pages_{{
      {Find("PanelClassic"), Find("ButtonClassic")},
      {Find("PanelMaster"), Find("ButtonMaster")},
      {Find("PanelQuick"), Find("ButtonQuick")},
      {Find("PanelTeamUp"), Find("ButtonTeamUp")},
  }};
  const ui::Button ButtonClose = Find("ButtonClose");
};

}  // namespace tavlora
