/*
 * Takes the player from the login scene to the menu, as a social login, as a guest or offline. A
 * social login checks the connection, asks for the profile and then connects to the server; a
 * guest connects first and checks the speed afterwards. Both send their request through SendLogin,
 * and the answer stores the profile and loads the menu. From the connecting on, callbacks belong
 * to attempt_, which any message to the player ends.
 */
#include "frontend/login/login.h"

#include "core/build_settings.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "core/internet_checker.h"
#include "core/network_check.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/login/login_requests.h"
#include "frontend/login/social_login.h"
#include "frontend/startup/lat_long_unity.h"
#include "frontend/startup/offline_mode.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void Login::Awake() {
  LoaderPanel.Find("LoaderImage").Add<LoaderTurn>();
  ButtonFb.OnClick(*this, [this] { FbLogin(); });
  ButtonGuestLogin.OnClick(*this, [this] { GuestLogin(); });
  ButtonOffline.OnClick(*this, OpenOfflineMenu);
  ui::Button(ResponsePopup.Find("ok")).OnClick(*this, [this] { ResponsePopup.Hide(); });
}

void Login::Start() {
  Instance = this;
  // A logout or a maintenance can bring the player here straight from a table.
  PhotonManager::Instance->OnLeaveRoom();
  const std::string message = SettingsStore::GetString(Constants::KEY_LOGOUT_MESSAGE);
  // Tells the player why they were logged out; the text is deleted afterwards, so that it shows
  // once.
  if (!message.empty()) ShowMessagePopup(message);
  SettingsStore::Delete(Constants::KEY_LOGOUT_MESSAGE);
}

void Login::ShowMessagePopup(const std::string& message) {
  // Ends the attempt, so that a late answer cannot load the menu behind the message.
  attempt_.reset();
  LoaderPanel.Hide();
  TextMessage.Set(message);
  ResponsePopup.Show();
}

void Login::OfferOfflinePlay(const std::string& why) {
  ShowMessagePopup(why);
  ButtonOffline.Show();
}

void Login::FbLogin() {
  // Starts connecting early, while the checks and the social login run; WhenConnected asks again
  // with the step to go on with.
  PhotonManager::Instance->ConnectToPhoton();
  LoaderPanel.Show();
  if (!InternetChecker::CheckInternet()) return OfferOfflinePlay(kNoInternet);
  // Runs on the component itself, as there is no attempt before WhenConnected.
  Run(InternetChecker::CheckConnectionSpeed(
      [this](const std::string&) { AskSocialLogin(); },
      [this](const std::string& slow) { OfferOfflinePlay(slow); }));
}

void Login::AskSocialLogin() {
  LatLongUnity::GetLatLong();
  SocialLogin::Instance->FacebookLogin(
      [this](const UserProfile& profile) {
        // Connects only now that the profile is there, since the player may take long over the
        // social login.
        WhenConnected(
            [this, profile] { SendLogin(Constants::FbLogin, SocialLoginRequest(profile)); });
      },
      [this] { ShowMessagePopup("Login Failed"); });
}

void Login::GuestLogin() {
  if (!InternetChecker::CheckInternet()) return OfferOfflinePlay("Please Turn On Your Internet.");
  LoaderPanel.Show();
  WhenConnected([this] { OnConnectedToMaster_MenuLogin(); });
}

// A login is never left in the web-RPC queue, where it would go out long after the player gave up.
void Login::WhenConnected(Action proceed) {
  // Replaces any earlier attempt, so a second tap on a login button leaves just one set of
  // listeners and one pending step.
  const Scope& attempt = attempt_.emplace();
  PhotonManager::Disconnected.Connect(attempt, [this] {
    OfferOfflinePlay("The server does not answer:\n" + BuildSettings::Server);
  });
  RPCController::Refused.Connect(attempt, [this](const auto& method, const auto& message) {
    // Refusals of other calls say nothing about the login and are passed over.
    if (method == Constants::CREATE_USER_PROFILE) OfferOfflinePlay(message);
  });
  PhotonManager::Instance->ConnectToPhoton(attempt.Guard(std::move(proceed)));
}

void Login::OnConnectedToMaster_MenuLogin() {
  PhotonManager::Instance->OnConnectedToPhoton();
  // Belongs to the attempt, so its outcome no longer counts once a message has ended the attempt.
  attempt_->Run(InternetChecker::CheckConnectionSpeed(
      [this](const std::string&) {
        LatLongUnity::GetLatLong();
        SendLogin(Constants::GuestLogin, GuestLoginRequest());
      },
      [](const std::string&) {
        // On a slow connection a guest goes straight to the offline menu with all stored settings
        // wiped, whereas a social login is only offered offline play.
        SettingsStore::DeleteAll();
        OpenOfflineMenu();
      }));
}

// Needs a live attempt_, and so may be called only from a step that WhenConnected started.
void Login::SendLogin(const char* user_type, const json::StringMap& request) {
  Constants::User_Type = user_type;
  const bool social = Constants::User_Type == Constants::FbLogin;
  SettingsStore::SetString(Constants::KEY_FACEBOOK_LOGIN, social ? "true" : "false");
  RPCController::Instance->Login(
      request, attempt_->Guard(std::bind_front(&Login::OnCreateUserProfileResponse, this)));
}

void Login::OnCreateUserProfileResponse(const UserProfile& userProfile) {
  // The mode and the profile are set before the menu scene loads, so the menu starts with both in
  // place.
  Constants::Offline = false;
  Preferences::SetUserProfile(userProfile);
  SettingsStore::SetString(Constants::KEY_FACEBOOK_LOGIN, "false");
  LoadMenuScene();
}

void Login::LoadMenuScene() { Scenes::Load(Constants::Scene_MenuScene); }

}  // namespace tavlora
