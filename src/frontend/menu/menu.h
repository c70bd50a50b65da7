#pragma once

#include <string>

#include "core/network_check.h"
#include "core/response_popup_handeller.h"
#include "core/table_launch.h"
#include "frontend/menu/go_online.h"
#include "frontend/menu/launcher.h"
#include "frontend/menu/matchmaking.h"
#include "frontend/menu/profile_poll.h"

namespace tavlora {

// The front of the menu scene. It keeps the loader and the message popup that all the scene's
// popups share.
class Menu : public Component, public Launcher, public Matchmaking, public TeamSeating {
 public:
  explicit Menu(Object canvas);

  static inline Ref<Menu> Instance;

  // Hides the loader, too.
  void ShowMessagePopup(const std::string& message) const;
  // In offline mode it shows the go-online popup and is true.
  bool OfferToGoOnline() const;
  // The network check, with its failures shown in the message popup.
  void WhenOnline(Scope& owner, Action proceed, const std::string& no_network = kNoInternet);
  // For a change that the server has made but not spelt out, such as gold that a code has brought.
  void RefreshProfile() { poll_.RequestPlayerProfileData(); }
  // The back key gives up a launch by starting the menu afresh. False when there is none.
  bool StepBack() const;

  static void LoadMenuScene();
  static void GameMode(const std::string& Mode);
  static void RulesPopupOpen();
  static void Xconnecttophoton();
  static void Ydisconnec();

  const Object LoaderPanel = Find("LoaderPanel");
  const Object MyPlayerProfile = Find("MyPlayerProfile");
  const Object GoOnlinePopup = Find("GoOnlinePopup");
  const Object ResponsePopup = Find("ResponsePopup");
  const ResponsePopupHandeller& Response = ResponsePopup.Add<ResponsePopupHandeller>("TextMessage");

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void ListenToServer();
  void BindStoreButtons();
  void LeaveRoomMenu();

  ProfilePoll poll_;
  GoOnline go_online_{*this};
  const Object LoaderImage = LoaderPanel.Find("LoaderImage");
  const ui::Button ButtonShare = Find("ButtonShare");
  const ui::Button ButtonRateUS = Find("ButtonRateUS");
};

}  // namespace tavlora
