#include "match/options/popup_rules.h"

#include <algorithm>

#include "core/constants.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

constexpr std::array<std::string_view, 3> kPageModes{
    Constants::GameMode_Classic, Constants::GameMode_Master, Constants::GameMode_Quick};
constexpr char Rules_Popup[] = "options/RulesPopup";
constexpr Color kOpenLabel{0, 0, 0};
constexpr Color kOtherLabel{0.5, 0.5, 0.5};

ui::Text LabelOf(const ui::Button& tab) { return tab.Children().front(); }

}  // namespace

std::optional<int> PopupRules::PageOf(std::string_view game_mode) {
  const auto page = std::ranges::find(kPageModes, game_mode);
  if (page == kPageModes.end()) return std::nullopt;
  return static_cast<int>(page - kPageModes.begin());
}

void PopupRules::Open(int first_page) {
  Scenes::Canvas().Instantiate(Rules_Popup).Add<PopupRules>(first_page);
}

void PopupRules::OpenForCurrentMode() { Open(PageOf(Constants::GameMode).value_or(0)); }

void PopupRules::Awake() {
  for (const Page& page : pages_) {
    page.tab.OnClick(*this, [this, &page] { OpenRule(page.panel, page.tab); });
  }
  ButtonClose.OnClick(*this, [this] { object().Destroy(); });

  if (first_page_ >= 0 && first_page_ < std::ssize(kPageModes)) {
    OpenRule(pages_[first_page_].panel, pages_[first_page_].tab);
  }
}

void PopupRules::OpenRule(const Object& PanelToOpen, const ui::Button& ButtonClicked) const {
  for (const auto& [panel, tab] : pages_) {
    panel.SetActive(panel == PanelToOpen);
    LabelOf(tab).SetColor(tab == ButtonClicked ? kOpenLabel : kOtherLabel);
  }
}

}  // namespace tavlora
