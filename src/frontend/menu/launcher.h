#pragma once

#include <array>
#include <string>

#include "platform/ui/widgets.h"

namespace tavlora {

class Menu;

// The five launch buttons: whether the player may play, and which popup opens.
class Launcher {
 public:
  explicit Launcher(Menu& menu);

  // Prepares a private table. False when the player has too little gold for any.
  bool OnPrivateTableBtnClicked();
  // Opens the popup of the present game type, unless an invitation joins its table by itself.
  void SuccessfullyConnectedToMaster();
  void CloseLaunchPopups();

  // An online launch is under way, so a new connection carries on with it.
  bool AnyModeSelected = false;

 protected:
  void BindLaunchButtons();
  bool IsLaunchPopupShown() const;
  // Whether a challenge or a league start was under way.
  bool CancelInvitation();

 private:
  struct TableKind {
    std::string game_type;
    int minimum_gold;
    ui::Button button;
    Object popup;
  };

  const TableKind& KindOf(const std::string& game_type) const;
  void OnLaunchButton(const TableKind& kind);
  bool Launch(const TableKind& kind);
  void PlayOffline();

  Menu& menu_;
  const std::array<TableKind, 4> kinds_;
  const ui::Button ButtonPlayOffline;
  const Object ImagePopupVariationPlayOffline;
};

}  // namespace tavlora
