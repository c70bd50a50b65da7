#include "frontend/launch/mode_buttons.h"

#include "core/constants.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

ModeButtons::ModeButtons(const Object& popup, const Names& names)
    : choices_{{{Constants::GameMode_Classic, popup.Find(names[0])},
                {Constants::GameMode_Quick, popup.Find(names[1])},
                {Constants::GameMode_Master, popup.Find(names[2])}}} {
  for (const Choice& choice : choices_) {
    choice.second.OnClick(*this, [this, &choice] { Select(choice.first); });
  }
}

void ModeButtons::Select(const std::string& mode) const {
  MenuDesk::GameMode(mode);
  for (const auto& [name, button] : choices_) SetupGameModeButton(button, name == mode);
}

void ModeButtons::SetupGameModeButton(const ui::Button& button, bool selected) {
  button.SetFace(selected ? "Common/btn_darkgreen" : "Common/btn_lightgreen");
}

}  // namespace tavlora
