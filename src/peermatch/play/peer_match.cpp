/*
 * Ties the match together: events and room changes go into the log, accepted changes pass through
 * Follow to the replay, and each settled state reaches end_. While comeback_ is behind, ordinary
 * events and departures are not applied; Resume then replaces the progress as a whole, from the
 * host's snapshot or from this phone's own log.
 */
#include "peermatch/play/peer_match.h"

#include "peermatch/table/snapshot.h"

namespace tavlora::peer {

PeerMatch::PeerMatch(GameController& game, const Seating& seating, PeerEvents& events)
    : events_(events),
      log_(seating, rules::VariantNamed(Constants::GameMode).value()),
      setup_(game, log_.seating()) {
  game.Board().RunBy(player_, *this);
  replay_.Settled.Connect(*this, [this](const Progress& progress) { end_.Follow(progress); });
  // The signal is connected before this because ShowLog settles at once and end_ must hear of it.
  // The roll call precedes ShowLog so that the first picture already lacks the players who have
  // gone.
  TakeRollCall(Presence::kPresent);
  ShowLog();
}

void PeerMatch::Update() {
  // Restore overwrites the log's progress, hence the copy. The others count as returning until a
  // matching snapshot confirms them.
  if (comeback_.KnowsBest()) Resume(Progress(log_.progress()), Presence::kReturning);
  replay_.Update();
  player_.WatchSwitch();
  if (!comeback_.IsBehind()) duties_.Update();
}

void PeerMatch::Receive(const PeerEvent& event) {
  if (log_.IsOwnSnapshot(event)) {
    const auto& snapshot = *event.As<net::TextMap>();
    const auto progress = ReadSnapshot(snapshot, seating(), log_.progress().board.variant);
    if (progress) Resume(*progress, Presence::kPresent);
    return;
  }
  if (!comeback_.IsBehind()) Follow(log_.Receive(event));
}

void PeerMatch::ActivityChanged(const net::PlayerInfo& player) {
  if (player.inactive) comeback_.PlayerGone(player.actor);
  if (const auto seat = seating().SeatOf(player.actor)) log_.SetActive(*seat, !player.inactive);
}

void PeerMatch::PlayerGone(const net::PlayerInfo& player) {
  comeback_.PlayerGone(player.actor);
  const auto seat = seating().SeatOf(player.actor);
  // While this phone is behind, no seat is removed here; the roll call in Resume makes up for it.
  if (seat && !comeback_.IsBehind()) Follow(log_.Remove(*seat));
}

void PeerMatch::Follow(const std::optional<Change>& change) {
  if (!change) return;
  if (change->kind == Change::Kind::kTurn) {
    events_.SenderID = seating().PhotonPlayerID(change->seat);
  }
  replay_.Queue(*change);
}

void PeerMatch::Resume(const Progress& progress, Presence others) {
  comeback_.CatchUp();
  // Restore resets everyone's presence, so the roll call has to follow it, and ShowLog comes after
  // both to show their result.
  log_.Restore(progress);
  TakeRollCall(others);
  setup_.HideLoader();
  ShowLog();
  connected_notice_.Stop();
  if (!GameFinished()) connected_notice_ = Run(setup_.ShowConnectedPopup());
}

// `others` is how the players who are in the room now count.
void PeerMatch::TakeRollCall(Presence others) {
  const net::RoomInfo& room = net::RoomClient::Instance().Room();
  for (rules::Seat seat = kOwnSeat + 1; seat < rules::kSeats; ++seat) {
    const net::PlayerInfo* player = room.Player(seating().PhotonPlayerID(seat));
    // Only a player missing from the room is removed; one who is there but inactive keeps the seat
    // and counts as away.
    if (!player) log_.Remove(seat);
    if (player) log_.SetPresence(seat, player->inactive ? Presence::kAway : others);
  }
}

void PeerMatch::ShowLog() {
  const Progress& progress = log_.progress();
  events_.SenderID = progress.turn ? seating().PhotonPlayerID(progress.turn->seat) : kNobody;
  replay_.ShowAtOnce(progress);
}

}  // namespace tavlora::peer
