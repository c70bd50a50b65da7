#include "frontend/menu/menu.h"

#include "core/build_settings.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "core/game_sound_manger.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"
#include "frontend/tables/push_notification_data_fields.h"
#include "platform/device/device.h"

namespace tavlora {

Menu::Menu(Object canvas)
    : Component(std::move(canvas)),
      MenuDesk(object(), *this),
      Launcher(*this),
      Matchmaking(*this) {}

void Menu::Awake() {
  Instance = this;
  MenuDesk::Instance = {*this, *this};
  // A search for a table code may have outlived the last menu.
  net::RoomClient::Instance().LeaveLobby();
  ListenToServer();
  BindLaunchButtons();
  BindStoreButtons();
  LoaderImage.Add<LoaderTurn>();
  ResponsePopup.WhenMade(
      Guard([this](const Object&) { Response->ok.OnClick(*this, [this] { LeaveRoomMenu(); }); }));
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
  // Each lies in a popup that is made when it is first opened.
  Find("InvitePopup").WhenMade(Guard([this, playStoreLink](const Object& popup) {
    ui::Button(popup.Find("ButtonShare")).OnClick(*this, [playStoreLink] {
      Device::Share(
          {.text = "Hey there! I challenge you to beat me in Tavlora!\n" + playStoreLink});
    });
  }));
  Find("OptionsPanel").WhenMade(Guard([this, playStoreLink](const Object& panel) {
    ui::Button(panel.Find("ButtonRateUS")).OnClick(*this, [playStoreLink] {
      Device::OpenUrl(playStoreLink);
    });
  }));
}

void Menu::LeaveRoomMenu() {
  StopMatchmaking();
  CancelInvitation();
  ResponsePopup.Hide();
}

bool Menu::StepBack() const {
  const bool launching = IsLaunchPopupShown() || LoaderPanel.IsActive();
  if (launching) LoadMenuScene();
  return launching;
}

}  // namespace tavlora
