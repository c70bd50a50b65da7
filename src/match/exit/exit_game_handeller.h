#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The back key and the exit confirmation of one scene.
class ExitGameHandeller : public Component {
 public:
  // `step_back` lets a scene use the key for something else first; it says whether it did.
  explicit ExitGameHandeller(Object canvas, std::function<bool()> step_back = {})
      : Component(std::move(canvas)), step_back_(std::move(step_back)) {}

  static inline Ref<ExitGameHandeller> instance;
  // Counts as a press of the back key.
  static inline bool ExitPopupEnabled = false;
  // The rules page to open: a variant's place in rules::kVariants (PopupRules::PageOf).
  static inline int GameModePanelToOpen = 0;
  // The player gives up an online game. Whoever runs it leaves the room and loads the menu.
  static inline Signal<> GiveUpConfirmed;

  void ExitGame();
  void ExitYesButton();
  void ExitNoButton();
  static void QuitGame();
  static void RulesPopupOpen(int gameModePanelToOpen);

 private:
  void Awake() override;
  void Update() override;
  void OnDisable() override { ExitNoButton(); }

  bool IsBetAtStake() const;
  void LeaveRoomMenu();
  void LoadLoginScene();

  const std::function<bool()> step_back_;
  Object ExitPopup_Instantiated;
};

}  // namespace tavlora
