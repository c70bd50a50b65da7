#pragma once

#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The menu inside a game: settings, the information panel and the way out.
class PopupSettings : public Component {
 public:
  using Component::Component;

  void CloseProfilePopup() const { object().Hide(); }

  // The player asks for the way out.
  static inline Signal<> ExitChosen;

 private:
  void Awake() override;
  void CloseAfter(const ui::Button& button, Action action);

  const ui::Button ButtonSettings = Find("ButtonSettings");
  const ui::Button ButtonGameInfo = Find("ButtonGameInfo");
  const ui::Button ButtonExit = Find("ButtonExit");
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
};

}  // namespace tavlora
