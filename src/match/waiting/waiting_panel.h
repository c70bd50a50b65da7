#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// What covers the board while a table that has a code fills: the code, and who has come.
class WaitingPanel : public Component {
 public:
  using Component::Component;

 protected:
  void ShowCode(const std::string& code);
  void Update() override;

 private:
  const ui::Text RoomCodeText = Find("RoomCodeText");
  const ui::Button ButtonShareCode = Find("ButtonShareCode");
  int players_shown_ = 0;
};

}  // namespace tavlora
