#pragma once

#include <string>

#include "platform/ui/widgets.h"
#include "rules/board.h"

namespace tavlora {

// The buttons of a launch popup that choose the rules of the next game, one for each variant.
class ModeButtons : public Scope {
 public:
  // Of the buttons, in the order of rules::kVariants.
  using Names = std::array<const char*, rules::kVariants.size()>;

  // Lays the buttons out in the popup's "ModeButtons" under those names.
  ModeButtons(const Object& popup, const Names& names);

  // Makes it the game mode, and shows its button as the pressed one.
  void Select(const std::string& mode) const;

 private:
  using Choice = std::pair<std::string, ui::Button>;
  using Choices = std::array<Choice, rules::kVariants.size()>;

  static Choices LayOut(const Object& popup, const Names& names);
  static void SetupGameModeButton(const ui::Button& button, bool selected);

  const Choices choices_;
};

}  // namespace tavlora
