#pragma once

#include "match/exit/exit_game_handeller.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The panel that covers an online table until its first turn, with its way out.
class PlayerSearchingScript : public Component {
 public:
  using Component::Component;

 private:
  void Awake() override {
    ButtonStopSearching.OnClick(*this, [] { ExitGameHandeller::instance->ExitGame(); });
  }

  const ui::Button ButtonStopSearching = Find("ButtonStopSearching");
};

}  // namespace tavlora
