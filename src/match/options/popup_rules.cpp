/*
 * Builds the rules popup with a page for each variant and shows one panel at a time. Open makes
 * the popup and adds the component, whose constructor lays out the pages; Awake then wires the
 * tabs and opens the first page. PageOf counts places in rules::kVariants while pages_ follows
 * rules::VariantNames, so the two have to keep the same order.
 */
#include "match/options/popup_rules.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "platform/engine/scenes.h"
#include "rules/board.h"

namespace tavlora {
namespace {

constexpr char Rules_Popup[] = "options/RulesPopup";
constexpr Color kOpenLabel{0, 0, 0};
constexpr Color kOtherLabel{0.5, 0.5, 0.5};

ui::Text LabelOf(const ui::Button& tab) { return tab.Children().front(); }

}  // namespace

PopupRules::PopupRules(Object popup, int first_page)
    : Component(std::move(popup)), first_page_(first_page), pages_(LayOut(object())) {}

std::vector<PopupRules::Page> PopupRules::LayOut(const Object& popup) {
  std::vector<std::string> names = rules::VariantNames();
  popup.Set("variants", names);
  names.emplace_back("TeamUp");
  std::vector<Page> pages;
  for (const std::string& name : names) {
    // The name "TeamUp" gives PanelTeamUp and ButtonTeamUp, so the popup's children have to follow
    // that pattern.
    pages.push_back({popup.Find("Panel" + name), popup.Find("Button" + name)});
  }
  return pages;
}

std::optional<int> PopupRules::PageOf(std::string_view game_mode) {
  const auto* page = std::ranges::find(rules::kVariants, game_mode, rules::NameOf);
  if (page == rules::kVariants.end()) return std::nullopt;
  return static_cast<int>(page - rules::kVariants.begin());
}

void PopupRules::Open(int first_page) {
  Scenes::Canvas().Instantiate(Rules_Popup).Add<PopupRules>(first_page);
}

// A mode that has no page falls back to page 0.
void PopupRules::OpenForCurrentMode() { Open(PageOf(Constants::GameMode).value_or(0)); }

void PopupRules::Awake() {
  for (const Page& page : pages_) {
    // The handler keeps a reference into pages_, which holds because that vector is const and
    // lives as long as the component.
    page.tab.OnClick(*this, [this, &page] { OpenRule(page.panel, page.tab); });
  }
  ButtonClose.OnClick(*this, [this] { object().Destroy(); });

  // The page of team play lies just past this range, so only its tab opens it.
  if (first_page_ >= 0 && first_page_ < std::ssize(rules::kVariants)) {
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
