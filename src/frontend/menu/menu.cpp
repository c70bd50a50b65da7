#include "frontend/menu/menu.h"

#include "core/build_settings.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "core/game_sound_manger.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"
#include "frontend/tables/push_notification_data_fields.h"
#include "match/options/popup_rules.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"

namespace tavlora {

Menu::Menu(Object canvas) : Component(std::move(canvas)), Launcher(*this), Matchmaking(*this) {}

void Menu::Awake() {
  Instance = this;
  // A search for a table code may have outlived the last menu.
  net::RoomClient::Instance().LeaveLobby();
  ListenToServer();
  BindLaunchButtons();
  BindStoreButtons();
  LoaderImage.Add<LoaderTurn>();
  Response.ok.OnClick(*this, [this] { LeaveRoomMenu(); });
}

void Menu::OnEnable() { PhotonManager::Instance->Detach(); }

void Menu::Start() { PhotonManager::Instance->Attach(*this); }

void Menu::ListenToServer() {
  // Any other loader waits for something that goes on once the connection is back.
  PhotonManager::Disconnected.Connect(*this, [this] {
    if (CancelInvitation()) LoaderPanel.Hide();
  });
  RPCController::Refused.Connect(
      *this, [this](const std::string&, const std::string& why) { ShowMessagePopup(why); });
  GameSoundManger::ChallengeToShow.Connect(*this, PushNotificationDataFields::Show);
}

void Menu::BindStoreButtons() {
  const std::string& playStoreLink = BuildSettings::StoreLink;
  ButtonShare.OnClick(*this, [playStoreLink] {
    Device::Share({.text = "Hey there! I challenge you to beat me in Tavlora!\n" + playStoreLink});
  });
  ButtonRateUS.OnClick(*this, [playStoreLink] { Device::OpenUrl(playStoreLink); });
}

void Menu::ShowMessagePopup(const std::string& message) const {
  LoaderPanel.Hide();
  Response.Show(message);
}

void Menu::LeaveRoomMenu() {
  StopMatchmaking();
  CancelInvitation();
  ResponsePopup.Hide();
}

bool Menu::OfferToGoOnline() const {
  if (Constants::Offline) GoOnlinePopup.Show();
  return Constants::Offline;
}

void Menu::WhenOnline(Scope& owner, Action proceed, const std::string& no_network) {
  const auto report = [this](const std::string& problem) { ShowMessagePopup(problem); };
  tavlora::WhenOnline(owner, std::move(proceed), Guard(report), no_network);
}

bool Menu::StepBack() const {
  const bool launching = IsLaunchPopupShown() || LoaderPanel.IsActive();
  if (launching) LoadMenuScene();
  return launching;
}

void Menu::LoadMenuScene() { Scenes::Load(Constants::Scene_MenuScene); }

void Menu::GameMode(const std::string& Mode) { Constants::GameMode = Mode; }

void Menu::RulesPopupOpen() { PopupRules::SelectPageOf(Constants::GameMode); }

void Menu::Xconnecttophoton() { PhotonManager::Instance->ConnectToPhoton(); }

void Menu::Ydisconnec() { net::RoomClient::Instance().Disconnect(); }

}  // namespace tavlora
