/*
 * Turns a back press, or the static flag that the settings popup raises, into the scene's own step
 * back or else the exit popup. What Yes does depends on the current scene: the game scene leaves
 * the game, the menu scene leaves the room and then quits, and elsewhere the app quits at once.
 * The popup handle doubles as the mark that a popup is open.
 */
#include "match/exit/exit_game_handeller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "match/exit/pop_up_handeler.h"
#include "match/exit/room_return.h"
#include "match/options/popup_rules.h"
#include "match/options/popup_settings.h"
#include "platform/device/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scenes.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

constexpr char ExitPopup[] = "exit/Panel_PopupExit";

bool InOnlineGame() {
  return Scenes::Current() == Constants::Scene_GamePlayScene && !Constants::IsLocalGame();
}

// Inside a room of an online game this only emits the signal and loads nothing itself. A local
// game, or an online one that is already out of its room, goes straight to loading the menu.
void LeaveGame() {
  if (InOnlineGame() && net::RoomClient::Instance().InRoom()) {
    ExitGameHandeller::GiveUpConfirmed.Emit();
  } else {
    RoomReturn::LoadMenuScene();
  }
}

}  // namespace

void ExitGameHandeller::Awake() {
  instance = this;
  PopupSettings::ExitChosen.Connect(*this, [] { ExitPopupEnabled = true; });
}

void ExitGameHandeller::Update() {
  // Read and cleared in one step, so a request counts once, even when step_back_ is what uses it
  // up.
  const bool asked = std::exchange(ExitPopupEnabled, false);
  if (!asked && !Input::BackPressed()) return;
  if (!step_back_ || !step_back_()) ExitGame();
}

void ExitGameHandeller::ExitGame() {
  // A further press while the popup is open must not stack a second one.
  if (ExitPopup_Instantiated) return;
  // Above the dialogs that outlast a scene, so that it is a way out of those too.
  ExitPopup_Instantiated = Scenes::Lasting().Instantiate(ExitPopup);
  const auto& popup = ExitPopup_Instantiated.Add<PopUpHandeler>();
  popup.LoadMessage(IsBetAtStake()
                        ? "Are you sure want to exit the game? You will lose your bet amount"
                        : "Are you sure want to exit the game?");
  popup.Button_Yes.OnClick(*this, [this] { ExitYesButton(); });
  popup.Button_Close.OnClick(*this, [this] { ExitNoButton(); });
}

bool ExitGameHandeller::IsBetAtStake() const {
  constexpr std::array kBeforeOrAfterPlay{"SearchingPlayer", "WinPopup", "LosePopup",
                                          "WinPopup_TeamUp_Offline"};
  // Any one of these panels being active, such as SearchingPlayer before play, drops the warning
  // about the bet.
  return InOnlineGame() && std::ranges::none_of(kBeforeOrAfterPlay, [this](const char* panel) {
           return object().TryFind(panel).IsActive();
         });
}

void ExitGameHandeller::ExitYesButton() {
  if (Scenes::Current() == Constants::Scene_GamePlayScene) {
    LeaveGame();
  } else if (Scenes::Current() == Constants::Scene_MenuScene) {
    LeaveRoomMenu();
  } else {
    QuitGame();
  }
  ExitNoButton();
}

// The exchange empties the member, so that ExitGame can open a popup again. OnDisable comes here
// too, because the popup hangs under the lasting objects and would otherwise stay when this
// component's scene goes.
void ExitGameHandeller::ExitNoButton() { std::exchange(ExitPopup_Instantiated, {}).Destroy(); }

void ExitGameHandeller::LeaveRoomMenu() {
  Log::Debug("LeaveRoomMenu");
  PhotonManager::Instance->OnLeaveRoom(Guard([this] { LoadLoginScene(); }));
}

void ExitGameHandeller::LoadLoginScene() {
  QuitGame();
  ExitNoButton();
}

void ExitGameHandeller::QuitGame() { Engine::Quit(); }

void ExitGameHandeller::RulesPopupOpen(int gameModePanelToOpen) {
  GameModePanelToOpen = gameModePanelToOpen;
  PopupRules::Open(gameModePanelToOpen);
}

}  // namespace tavlora
