#include "frontend/launch/mode_buttons.h"

#include "core/constants.h"

namespace tavlora {

ModeButtons::ModeButtons(const Object& popup)
    : choices_{{{Constants::GameMode_Classic, popup.Find("ButtonClassicMode")},
                {Constants::GameMode_Quick, popup.Find("ButtonQuickMode")},
                {Constants::GameMode_Master, popup.Find("ButtonMasterMode")}}} {
  for (const Choice& choice : choices_) {
    choice.second.OnClick(*this, [this, &choice] { Select(choice.first); });
  }
}

void ModeButtons::Select(const std::string& mode) const {
  Constants::GameMode = mode;
  for (const auto& [name, button] : choices_) {
    button.SetFace(name == mode ? "Common/btn_darkgreen" : "Common/btn_lightgreen");
  }
}

}  // namespace tavlora
