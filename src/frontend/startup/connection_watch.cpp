/*
 * Reacts to a lost server connection in the menu or in a game and tries to restore it. A
 * disconnect shows a waiting popup for online play and starts a timer; its check either sets the
 * timer again while there is no internet or connects to Photon. The Connected signal then removes
 * the popup, stops the timer and, in an online game, asks for the room name.
 */
#include "frontend/startup/connection_watch.h"

#include "core/constants.h"
#include "core/internet_checker.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/response_popup_handeller.h"
#include "core/rpc_controller.h"
#include "match/exit/exit_game_handeller.h"
#include "match/game_controller.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

constexpr char InternetConnectionLosePopup[] = "startup/InternetConnectionLosePopup";
constexpr double kFirstCheckSeconds = 0.5;
constexpr double kCheckSeconds = 1;

bool InMenu() { return Scenes::Current() == Constants::Scene_MenuScene; }
bool InGame() { return Scenes::Current() == Constants::Scene_GamePlayScene; }
bool PlaysOnline() { return Constants::GamePlay != Constants::GamePlay_Local; }

// The server may never come back, so the popup has a way out.
void StopWaiting() {
  if (InGame()) {
    ExitGameHandeller::ExitPopupEnabled = true;
  } else {
    // Local play makes PlaysOnline false, so a further disconnect does not raise the popup by
    // itself.
    Constants::GamePlay = Constants::GamePlay_Local;
    Scenes::Load(Constants::Scene_MenuScene);
  }
}

void ShowRefusal(const std::string& method, const std::string& message) {
  // Only a refused room name is dealt with here, and only while a game controller exists to show
  // it.
  if (method != Constants::GET_ROOM_NAME || !GameController::instance) return;
  GameController::instance->LoaderPanel.Hide();
  GameController::instance->ShowMessagePopup(message);
}

}  // namespace

// By signal and not as the pending action, which the menu may be using for a launch.
ConnectionWatch::ConnectionWatch() {
  PhotonManager::Connected.Connect(*this, [this] { OnConnectedSuccessfully(); });
  RPCController::Refused.Connect(*this, ShowRefusal);
}

void ConnectionWatch::OnDisconnected() {
  if (Constants::Offline || !(InMenu() || InGame())) return;
  // Local play gets no popup but still goes on to the check, so the connection is restored
  // quietly. The test for a popup keeps repeated disconnects from stacking several.
  if (PlaysOnline() && !popup) ShowPopup();
  CheckForInternetIn(kFirstCheckSeconds);
}

void ConnectionWatch::ShowPopup() {
  popup = Scenes::Canvas().Instantiate(InternetConnectionLosePopup);
  const auto& message = popup.Add<ResponsePopupHandeller>();
  message.Show("Disconnected From Server  Reconnecting...");
  message.ok.SetLabel(InGame() ? "Leave the game" : "Back to the menu");
  message.ok.OnClick(message, StopWaiting);
}

void ConnectionWatch::CheckForInternetIn(double seconds) {
  // Keeps a single timer. A disconnect during the one-second wait starts over with half a second
  // and does not add a second chain of checks.
  next_check_.Stop();
  next_check_ = After(seconds, [this] { CheckForInternet(); });
}

void ConnectionWatch::CheckForInternet() {
  // A loader alone would not tell the player what it waits for.
  if (!popup && InMenu() && Scenes::Find("LoaderPanel").IsActive()) ShowPopup();
  if (!InternetChecker::CheckInternet()) return CheckForInternetIn(kCheckSeconds);
  PhotonManager::Instance->ConnectToPhoton();
}

void ConnectionWatch::OnConnectedSuccessfully() {
  popup.Destroy();
  next_check_.Stop();
  // In the menu or in local play the work ends here; only an online game asks for its room.
  if (!InGame() || !PlaysOnline()) return;
  // Stays up when this handler returns. If the server refuses the room name, ShowRefusal takes it
  // down and shows the reason.
  GameController::instance->LoaderPanel.Show();
  RPCController::Instance->PresentRoomNameRequest({{"UserId", Preferences::GetUserId()}});
}

}  // namespace tavlora
