#pragma once

#include <string>

#include "platform/ui/widgets.h"

namespace tavlora {

// The three buttons of a launch popup that choose the rules of the next game.
class ModeButtons : public Scope {
 public:
  explicit ModeButtons(const Object& popup);

  // Makes it the game mode, and shows its button as the pressed one.
  void Select(const std::string& mode) const;

 private:
  using Choice = std::pair<std::string, ui::Button>;
  const std::array<Choice, 3> choices_;
};

}  // namespace tavlora
