#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The rules popup: a page for each variant and one for team play. It exists only while it is open.
class PopupRules : public Component {
 public:
  PopupRules(Object popup, int first_page);

  // The page of a variant: its place in rules::kVariants. None for a mode that has no page.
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

  // Lays out a page for each variant, in the order of PageOf, then the page of team play.
  static std::vector<Page> LayOut(const Object& popup);
  void Awake() override;

  const int first_page_;
  const std::vector<Page> pages_;
  const ui::Button ButtonClose = Find("ButtonClose");
};

}  // namespace tavlora
