#pragma once

#include <string>

#include "core/network_check.h"
#include "core/response_popup_handeller.h"
#include "core/table_launch.h"

namespace tavlora {

// The front of the menu scene.
class Menu : public Component, public TeamSeating {
 public:
  using Component::Component;

  static inline Ref<Menu> Instance;

  // Hides the loader, too.
  void ShowMessagePopup(const std::string& message) const;
  // In offline mode it shows the go-online popup and is true.
  bool OfferToGoOnline() const;
  // The network check, with its failures shown in the message popup.
  void WhenOnline(Scope& owner, Action proceed, const std::string& no_network = kNoInternet);
  // Prepares a private table. False when the player has too little gold for any.
  bool OnPrivateTableBtnClicked() { return false; }

  static void LoadMenuScene();
  static void GameMode(const std::string& Mode);

  const Object LoaderPanel = Find("LoaderPanel");
  const Object GoOnlinePopup = Find("GoOnlinePopup");
  const Object ResponsePopup = Find("ResponsePopup");

 private:
  void Awake() override;
  void Update() override;

  const ResponsePopupHandeller& response_ =
      ResponsePopup.Add<ResponsePopupHandeller>("TextMessage");
  const Object LoaderImage = LoaderPanel.Find("LoaderImage");
};

}  // namespace tavlora
