/*
 * Builds a row of buttons, one for each rules variant, and keeps the chosen mode and the look of
 * the buttons in step. A tap and a call to Select take the same path.
 */
#include "frontend/launch/mode_buttons.h"

#include <vector>

#include "frontend/shared/menu_desk.h"

namespace tavlora {

ModeButtons::ModeButtons(const Object& popup, const Names& names) : choices_(LayOut(popup, names)) {
  for (const Choice& choice : choices_) {
    // The listener refers to an element of choices_, so this object must stay where it was built.
    choice.second.OnClick(*this, [this, &choice] { Select(choice.first); });
  }
}

ModeButtons::Choices ModeButtons::LayOut(const Object& popup, const Names& names) {
  const Object row = popup.Find("ModeButtons");
  const std::vector<std::string> modes = rules::VariantNames();
  // The row must know the names before the buttons can be found under them below.
  row.Set("names", std::vector<std::string>(names.begin(), names.end()));
  row.Set("modes", modes);
  Choices choices;
  // Name and mode are paired by index alone, so both must keep the same order.
  for (std::size_t i = 0; i < choices.size(); ++i) choices[i] = {modes[i], row.Find(names[i])};
  return choices;
}

void ModeButtons::Select(const std::string& mode) const {
  MenuDesk::GameMode(mode);
  // Repaints every button, which also resets the one chosen before.
  for (const auto& [name, button] : choices_) SetupGameModeButton(button, name == mode);
}

void ModeButtons::SetupGameModeButton(const ui::Button& button, bool selected) {
  button.SetFace(selected ? "Common/btn_darkgreen" : "Common/btn_lightgreen");
}

}  // namespace tavlora
