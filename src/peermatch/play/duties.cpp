#include "peermatch/play/duties.h"

#include "peermatch/table/snapshot.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

constexpr double kFirstTurnSeconds = 0.1;
constexpr double kHandOverSeconds = 2.1;
// A phone that does not even play automatically has stalled, though its connection stands.
constexpr double kSilenceSeconds = kThinkingSeconds + 10;

const net::RoomClient& Client() { return net::RoomClient::Instance(); }

}  // namespace

void Duties::Update() {
  // What a host says while its role is with another counts for nothing, and must be said again.
  const std::pair now(log_.version(), Client().MasterChanges());
  if (spoke_at_ == now) return;
  const bool host = Client().IsMasterClient();
  const bool spoke = AnswerRollCall() ||
                     (host && (ServeReturningPlayers() || GetNextPlayerTurn())) || PlayTurn(host);
  if (spoke) spoke_at_ = now;
}

bool Duties::AnswerRollCall() const {
  if (log_.PresenceOf(kOwnSeat) != Presence::kAway) return false;
  PeerEvents::RaiseEventSendReConnect();
  return true;
}

// A player whose turn the host has begun waits until that move is done.
bool Duties::ServeReturningPlayers() const {
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (log_.PresenceOf(seat) != Presence::kReturning || log_.progress().Mover() == seat) continue;
    PrepareDataToSendConnectedPlayer(seat);
    return true;
  }
  return false;
}

// A winner is let back in after the end, because only that phone can claim the pot.
void Duties::PrepareDataToSendConnectedPlayer(rules::Seat seat) const {
  const Progress& progress = log_.progress();
  if (progress.IsWinner(seat) || (progress.board.seats[seat].playing && !progress.IsOver())) {
    PeerEvents::RaiseEventSendDataToConnectedPlayer(WriteSnapshot(progress, log_.seating(), seat));
  } else {
    PeerEvents::RaiseEventGameFinishedSentToConnectedPlayer(log_.seating().PhotonPlayerID(seat));
  }
}

bool Duties::GetNextPlayerTurn() const {
  const Progress& progress = log_.progress();
  const double pause = progress.turn ? kHandOverSeconds : kFirstTurnSeconds;
  if (!progress.AwaitsHandOver() || replay_.SecondsAtRest() < pause) return false;
  PeerEvents::RaiseEventAssignNextTurn(FetchNextTurnPlayerId());
  return true;
}

int Duties::FetchNextTurnPlayerId() const {
  return log_.seating().PhotonPlayerID(log_.progress().NextMover().value());
}

bool Duties::PlayTurn(bool host) const {
  const std::optional<rules::Seat> seat = log_.progress().Mover();
  if (!seat || (*seat != kOwnSeat && !host)) return false;
  if (*seat != kOwnSeat && log_.PresenceOf(*seat) == Presence::kPresent) {
    if (replay_.SecondsAtRest() < kSilenceSeconds) return false;
    DeclareAway(*seat);
    return true;
  }
  if (!player_.IsStepDue()) return false;
  if (*seat != kOwnSeat) DeclareAway(*seat);
  player_.PlayStep();
  return true;
}

// Said again ahead of each step, for the phones that have come back since.
void Duties::DeclareAway(rules::Seat seat) const {
  const int actor = log_.seating().PhotonPlayerID(seat);
  const net::PlayerInfo* player = Client().Room().Player(actor);
  // The room itself tells of a player who has dropped out.
  if (!player || player->inactive) return;
  PeerEvents::RaiseEventSendDisconnect(actor, log_.progress().Due() == rules::Step::Roll, false);
}

}  // namespace tavlora::peer
