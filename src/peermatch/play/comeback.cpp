#include "peermatch/play/comeback.h"

#include "peermatch/peer_events.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

constexpr double kAskAgainSeconds = 1;

net::RoomClient& Client() { return net::RoomClient::Instance(); }

}  // namespace

void Comeback::FallBehind() {
  NotConnected = true;
  StopRoutines();
}

void Comeback::Rejoined() {
  FallBehind();
  elders_.clear();
  for (const net::PlayerInfo& player : Client().Room().players) {
    if (!player.inactive && player.actor != Client().LocalPlayer().actor) {
      elders_.push_back(player.actor);
    }
  }
  Every(0, kAskAgainSeconds, [this] { AskForSnapshot(); });
}

void Comeback::CatchUp() {
  NotConnected = false;
  StopRoutines();
}

bool Comeback::KnowsBest() const {
  return NotConnected && Client().IsMasterClient() && elders_.empty();
}

void Comeback::AskForSnapshot() const {
  if (!elders_.empty()) Client().SetMasterClient(elders_.front());
  PeerEvents::RaiseEventSendReConnect();
}

}  // namespace tavlora::peer
