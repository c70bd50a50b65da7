#include "match/exit/room_return.h"

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"
#include "platform/engine/scenes.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

constexpr double kRejoinSeconds = 2;

}  // namespace

void RoomReturn::Awake() {
  RPCController::RoomNameReceived.Connect(
      *this, [this](const auto& room) { room.RoomName.empty() ? Lobby() : Rejoin(room); });
}

void RoomReturn::Lobby() { PhotonManager::Instance->OnLeaveRoom(LoadMenuScene); }

void RoomReturn::LoadMenuScene() { Scenes::Load(Constants::Scene_MenuScene); }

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
