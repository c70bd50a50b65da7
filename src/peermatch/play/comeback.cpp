#include "peermatch/play/comeback.h"

#include "peermatch/peer_events.h"
#include "platform/engine/clock.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

constexpr double kAskAgainSeconds = 1;
// Longer than it takes to notice that the host who sent the snapshot has dropped out.
constexpr double kDoubtSeconds = 20;

net::RoomClient& Client() { return net::RoomClient::Instance(); }

}  // namespace

void Comeback::FallBehind() {
  NotConnected = true;
  StopRoutines();
}

void Comeback::Rejoined() {
  FallBehind();
  elders_.clear();
  const int me = Client().LocalPlayer().actor;
  for (const net::PlayerInfo& player : Client().Room().players) {
    if (!player.inactive && player.actor != me) elders_.push_back(player.actor);
  }
  Every(0, kAskAgainSeconds, [this] {
    if (!elders_.empty()) Client().SetMasterClient(elders_.front());
    PeerEvents::RaiseEventSendReConnect();
  });
}

void Comeback::CatchUp() {
  NotConnected = false;
  StopRoutines();
  Run(DeferToElders());
}

// The match may have moved on while the snapshot was under way. Only the others can tell, and only
// a host sends another, so for a while this phone does not keep that role.
Routine Comeback::DeferToElders() const {
  const double until = Clock::Now() + kDoubtSeconds;
  for (std::optional<int> passed_at; Clock::Now() < until && !elders_.empty();) {
    if (Client().IsMasterClient() && passed_at != Client().MasterChanges()) {
      passed_at = Client().MasterChanges();
      Client().SetMasterClient(elders_.front());
    }
    co_await NextFrame();
  }
}

bool Comeback::KnowsBest() const {
  return NotConnected && Client().IsMasterClient() && elders_.empty();
}

}  // namespace tavlora::peer
