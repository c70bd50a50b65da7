#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The rules popup: a page for each variant and one for team play. It exists only while it is open.
class PopupRules : public Component {
 public:
  PopupRules(Object popup, int first_page) : Component(std::move(popup)), first_page_(first_page) {}

  // The page of a variant: 0 Classic, 1 Master, 2 Quick. None for a mode that has no page.
  static std::optional<int> PageOf(std::string_view game_mode);
  // On that page, when there is one.
  static void Open(int first_page);
  static void OpenForCurrentMode();

  void OpenRule(const Object& PanelToOpen, const ui::Button& ButtonClicked) const;

 private:
  struct Page {
    Object panel;
    ui::Button tab;
  };

  void Awake() override;

  const int first_page_;
  // In the order of PageOf.
  const std::array<Page, 4> pages_{{
      {Find("PanelClassic"), Find("ButtonClassic")},
      {Find("PanelMaster"), Find("ButtonMaster")},
      {Find("PanelQuick"), Find("ButtonQuick")},
      {Find("PanelTeamUp"), Find("ButtonTeamUp")},
  }};
  const ui::Button ButtonClose = Find("ButtonClose");
};

}  // namespace tavlora
