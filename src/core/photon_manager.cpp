/*
 * Turns the room client's callbacks into calls on the attached receiver, into signals and into
 * pending actions. A request such as ConnectToPhoton or OnLeaveRoom parks its action in a slot,
 * and the callback that completes the request empties the slot and runs it. Where a callback does
 * both, the receiver is told first and the action runs after it. Stored profiles pass through here
 * as well, on their way to the room's player properties.
 */
#include "core/photon_manager.h"

#include <utility>

#include "core/build_settings.h"
#include "core/constants.h"
#include "core/preferences.h"
#include "core/utility.h"
#include "platform/device/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/net/reachability.h"

namespace tavlora {
namespace {

constexpr double kReconnectSeconds = 5;

net::RoomClient& Client() { return net::RoomClient::Instance(); }

// Emptied first, so that the action can fill its own slot again.
void RunOnce(Action& slot) {
  if (const Action action = std::exchange(slot, {})) action();
}

}  // namespace

void PhotonManager::Awake() {
  Instance = this;
  Engine::FocusChanged.Connect(*this, [this](bool focus) { OnApplicationFocus(focus); });
  // The JSON that arrives here has no password, e-mail address or social id, since SetUserProfile
  // blanks them before it emits.
  Preferences::ProfileStored.Connect(*this, [](const std::string& profile) {
    Client().SetPlayerProperties({{Constants::USER_PROFILE, profile}});
    // All that a table without a referee learns of a player.
    Utility::SetProfieToPhotonPlayer();
  });
}

void PhotonManager::OnApplicationFocus(bool focus) {
  if (Scenes::Current() != Constants::Scene_GamePlayScene) return;
  if (Constants::GamePlay == Constants::GamePlay_Local) return;
  if (focus) return FocusRegained.Emit();
  FocusLost.Emit();
  // The app may be suspended before its next frame.
  Client().SendOutgoing();
}

void PhotonManager::AttachEvent(EventHandler handler) {
  EventResponse = std::move(handler);
  // The client's hook leads to EventCallback and not to the handler itself, so a later handler
  // takes effect by replacing EventResponse.
  Client().SetEventHook(Guard(std::bind_front(&PhotonManager::EventCallback, this)));
}

void PhotonManager::EventCallback(net::EventCode eventCode, const net::EventContent& content,
                                  int senderId) {
  // Calls a copy, so that a handler which attaches another one does not destroy itself while it
  // runs.
  if (const EventHandler handler = EventResponse) handler(eventCode, content, senderId);
}

void PhotonManager::ConnectToPhoton(Action actionOnConnectedToMaster) {
  // A call without an action leaves the pending one in place.
  if (actionOnConnectedToMaster) SuccessFullyConnected = std::move(actionOnConnectedToMaster);
  if (Client().IsConnectedAndReady()) return RunOnce(SuccessFullyConnected);
  Client().Connect(BuildSettings::kGameVersion);
}

void PhotonManager::ReconnectToServer(Action OnConnectedToMaster, bool IsDisconnectedFromServer) {
  // Unlike in ConnectToPhoton, an empty action replaces the pending one here. The timer below
  // reads this slot when it fires, so it retries with the latest action.
  _OnConnectedToMaster = OnConnectedToMaster;
  if (!net::IsNetworkReachable()) {
    // Stops the earlier timer first, so that at most one retry waits. The retry passes true, which
    // makes it reconnect once the network is back even if the client still counts itself as ready.
    reconnectCoroutine.Stop();
    reconnectCoroutine =
        After(kReconnectSeconds, [this] { ReconnectToServer(_OnConnectedToMaster, true); });
  } else if (!Client().IsConnectedAndReady() || IsDisconnectedFromServer) {
    Client().Reconnect();
  } else if (OnConnectedToMaster) {
    OnConnectedToMaster();
  }
}

void PhotonManager::RejoinRoom(const std::string& RoomName, Action JoinFailed) {
  // When the client turns the request down, the slot stays as it was.
  if (Client().RejoinRoom(RoomName) && JoinFailed) OnJoinFailed = std::move(JoinFailed);
}

void PhotonManager::OnLeaveRoom(Action OnLeaveSuccessfully) {
  const bool leaving = Client().LeaveRoom();
  if (!OnLeaveSuccessfully) return;
  OnSuccessfullyLeaveRoomFromGame = std::move(OnLeaveSuccessfully);
  // With a leave under way, the action waits for OnLeftRoom.
  if (!leaving) RunOnce(OnSuccessfullyLeaveRoomFromGame);
}

void PhotonManager::OnConnectedToMaster() {
  Forward(&IPhotonCallbacks::ConnectedToMaster);
  // A connect and a reconnect can be pending together, so both slots are run, and listeners of
  // Connected hear of it after them.
  RunOnce(SuccessFullyConnected);
  RunOnce(_OnConnectedToMaster);
  Connected.Emit();
}

void PhotonManager::OnConnectionFail(net::DisconnectCause cause) {
  Forward(&IPhotonCallbacks::ConnectionFail, cause);
}

// A rejoin ends here and in OnJoinedRoom too. Left pending, it would take the next mistyped table
// code for its own failure.
void PhotonManager::OnDisconnected() {
  // The connect actions stay pending through the loss, and the next OnConnectedToMaster runs them.
  OnJoinFailed = {};
  Disconnected.Emit();
}

void PhotonManager::OnJoinedRoom() {
  Log::Debug("Joined the room " + Client().Room().name);
  OnJoinFailed = {};
  Forward(&IPhotonCallbacks::JoinedRoom);
}

void PhotonManager::OnLeftRoom() {
  Forward(&IPhotonCallbacks::OnPhotonPlayerLeftRoom);
  RunOnce(OnSuccessfullyLeaveRoomFromGame);
}

void PhotonManager::OnJoinRoomFailed(const net::JoinError& error) {
  Forward(&IPhotonCallbacks::PhotonJoinRoomFailed, error);
  // A filled slot marks a rejoin. The failure of an ordinary join ends here, with the receiver
  // told, and loads no menu.
  if (!OnJoinFailed) return;
  if (error.code == net::JoinError::kStillActive) return RunOnce(OnJoinFailed);
  OnJoinFailed = {};
  Scenes::Load(Constants::Scene_MenuScene);
}

void PhotonManager::OnPlayerEntered(const net::PlayerInfo& player) {
  Forward(&IPhotonCallbacks::PhotonPlayerConnected, player);
}

void PhotonManager::OnPlayerLeft(const net::PlayerInfo& player) {
  Forward(&IPhotonCallbacks::PhotonPlayerDisconnected, player);
}

void PhotonManager::OnPlayerActivityChanged(const net::PlayerInfo& player) {
  Forward(&IPhotonCallbacks::OnPhotonPlayerActivityChanged, player);
}

void PhotonManager::OnWebRpcResponse(const std::string& reply) {
  // An empty reply goes no further than the log, so the handler is not called with one.
  if (reply.empty()) return Log::Debug("PhotonManager_OnWebRpcResponse:::::No data found!");
  if (WebRpcResponse) WebRpcResponse(reply);
}

}  // namespace tavlora
