#include "match/options/popup_rules.h"

#include <algorithm>

#include "core/constants.h"
#include "match/exit/exit_game_handeller.h"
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

void PopupRules::SelectPageOf(std::string_view game_mode) {
  const auto page = std::ranges::find(kPageModes, game_mode);
  if (page == kPageModes.end()) return;
  ExitGameHandeller::GameModePanelToOpen = static_cast<int>(page - kPageModes.begin());
}

void PopupRules::Open() { Scenes::Canvas().Instantiate(Rules_Popup).Add<PopupRules>(); }

void PopupRules::OpenForCurrentMode() {
  SelectPageOf(Constants::GameMode);
  Open();
}

void PopupRules::Awake() {
  for (const Page& page : pages_) {
    page.tab.OnClick(*this, [this, &page] { OpenRule(page.panel, page.tab); });
  }
  ButtonClose.OnClick(*this, [this] { object().Destroy(); });

  const int first = ExitGameHandeller::GameModePanelToOpen;
  if (first >= 0 && first < std::ssize(kPageModes)) {
    OpenRule(pages_[first].panel, pages_[first].tab);
  }
}

void PopupRules::OpenRule(const Object& PanelToOpen, const ui::Button& ButtonClicked) const {
  for (const auto& [panel, tab] : pages_) {
    panel.SetActive(panel == PanelToOpen);
    LabelOf(tab).SetColor(tab == ButtonClicked ? kOpenLabel : kOtherLabel);
  }
}

}  // namespace tavlora
