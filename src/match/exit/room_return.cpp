#include "match/exit/room_return.h"

#include "core/constants.h"
#include "core/own_profile.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "platform/engine/scenes.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

constexpr double kRejoinSeconds = 2;
// A server that does not answer only holds the menu back this long.
constexpr double kProfileSeconds = 3;

void LoadMenu() { Scenes::Load(Constants::Scene_MenuScene); }

}  // namespace

void RoomReturn::Awake() {
  Instance = this;
  RPCController::RoomNameReceived.Connect(
      *this, [this](const auto& room) { room.RoomName.empty() ? Lobby() : Rejoin(room); });
}

void RoomReturn::Lobby() { PhotonManager::Instance->OnLeaveRoom(LoadMenuScene); }

void RoomReturn::LoadMenuScene() {
  // Without a connection the menu asks once it has one.
  const bool connected = net::RoomClient::Instance().IsConnectedAndReady();
  if (!Instance || !connected || Constants::IsLocalGame() || Constants::Offline) return LoadMenu();
  Instance->Run(Instance->LoadMenuWithFreshProfile());
}

// So that the menu's first frame shows the gold that the table has left.
Routine RoomReturn::LoadMenuWithFreshProfile() {
  profile_answered_ = false;
  RequestOwnProfile(Guard([this](const ModelSocialProfile::UpdatePlayerProfile& reply) {
    // The menu's own poll deals with a login that has ended.
    if (reply.IsLoggedIn) Preferences::SetUpdateUserProfile(reply);
    profile_answered_ = true;
  }));
  const double give_up = Clock::Now() + kProfileSeconds;
  co_await Until([this, give_up] { return profile_answered_ || Clock::Now() >= give_up; });
  LoadMenu();
}

void RoomReturn::Rejoin(const ModelSocialProfile::PresentRoomName& room) {
  if (net::RoomClient::Instance().InRoom()) return StillInRoom.Emit();
  presentRoomNames = room;
  RejoinLater();
}

void RoomReturn::RejoinLater() {
  next_attempt_.Stop();
  next_attempt_ = After(kRejoinSeconds, [this] { Rejoinwithwait(); });
}

void RoomReturn::Rejoinwithwait() {
  PhotonManager::Instance->RejoinRoom(presentRoomNames.RoomName, Guard([this] { OnJoinFailed(); }));
}

}  // namespace tavlora
