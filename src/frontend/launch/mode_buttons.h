#pragma once

#include <string>

#include "platform/ui/widgets.h"

namespace tavlora {

// The three buttons of a launch popup that choose the rules of the next game.
class ModeButtons : public Scope {
 public:
  // Of the buttons for Classic, Quick and Master.
  using Names = std::array<const char*, 3>;

  ModeButtons(const Object& popup, const Names& names);

  // Makes it the game mode, and shows its button as the pressed one.
  void Select(const std::string& mode) const;

 private:
  static void SetupGameModeButton(const ui::Button& button, bool selected);

  using Choice = std::pair<std::string, ui::Button>;
  const std::array<Choice, 3> choices_;
};

}  // namespace tavlora
