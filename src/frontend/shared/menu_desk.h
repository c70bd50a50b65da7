#pragma once

#include <string>

#include "core/network_check.h"
#include "core/response_popup_handeller.h"
#include "platform/engine/made.h"
#include "platform/engine/ref.h"

namespace tavlora {

// What the menu scene's popups ask of the menu: the loader and the message popup that they all
// share, the way online, and the launches that they lead back to. The menu is the one desk. The
// popups are made when they are first shown.
class MenuDesk {
 public:
  // The replies that it shows live no longer than `owner`.
  MenuDesk(const Object& canvas, const Scope& owner);

  static inline Ref<MenuDesk> Instance;

  // Hides the loader, too.
  void ShowMessagePopup(const std::string& message) const;
  // In offline mode it shows the go-online popup and is true.
  bool OfferToGoOnline() const;
  // The network check, with its failures shown in the message popup.
  void WhenOnline(Scope& owner, Action proceed, const std::string& no_network = kNoInternet);

  // Prepares a private table. False when the player has too little gold for any.
  virtual bool OnPrivateTableBtnClicked() = 0;
  virtual void CloseLaunchPopups() = 0;
  // For a change that the server has made but not spelt out, such as gold that a code has brought.
  virtual void RefreshProfile() = 0;

  static void LoadMenuScene();
  static void GameMode(const std::string& Mode);
  static void RulesPopupOpen();

  const Object LoaderPanel;
  const Object MyPlayerProfile;
  const Object GoOnlinePopup;
  const Object ResponsePopup;
  const Made<ResponsePopupHandeller> Response;

 protected:
  ~MenuDesk() = default;

 private:
  const Scope& owner_;
};

}  // namespace tavlora
