/*
 * Keeps the state of the match and decides which events may change it. Receive finds the seat an
 * event is about, lets ReceiveNotice update its presence, and passes the action on if the sender
 * may act for that seat. Steps of play go through Try, which returns a Change, or nothing when the
 * step is refused. version_ rises with accepted steps and also when presence is set, a snapshot is
 * checked or progress is restored.
 */
#include "peermatch/table/match_log.h"

#include "peermatch/table/snapshot.h"

namespace tavlora::peer {
namespace {

using Kind = Change::Kind;

// A new turn and a departure may concern a seat that is not on turn; rolls, moves and reports may
// not. The value is the die for a roll and the pin for a move, and is otherwise unused.
bool Apply(Progress& progress, Kind kind, rules::Seat seat, int value) {
  if (kind == Kind::kTurn) return progress.BeginTurn(seat);
  if (kind == Kind::kLeave) return progress.Leave(seat);
  if (progress.OnTurn() != seat) return false;
  if (kind == Kind::kRoll) return progress.Roll(value);
  return kind == Kind::kMove ? progress.Move(value) : progress.Report();
}

}  // namespace

MatchLog::MatchLog(const Seating& seating, rules::Variant variant) : seating_(seating) {
  progress_.board = seating.NewBoard(variant);
}

std::optional<Change> MatchLog::Receive(const PeerEvent& event) {
  const std::optional<int> subject = event.Subject();
  const auto seat = seating_.SeatOf(subject.value_or(kNobody));
  if (!seat && subject) LogUnseated(event.code, *subject);
  if (!seat) return std::nullopt;
  if (event.code == Constants::AssignNextTurn_Event) {
    return event.from_host ? Try(Kind::kTurn, *seat) : std::nullopt;
  }
  ReceiveNotice(event, *seat);
  const bool in_person = event.sender == seating_.PhotonPlayerID(*seat);
  // The host may act for another's seat only while that seat is not present; a roll it sends for a
  // present player is ignored.
  const bool by_proxy = event.from_host && presence_[*seat] != Presence::kPresent;
  return in_person || by_proxy ? ReceiveAction(event, *seat) : std::nullopt;
}

bool MatchLog::IsOwnSnapshot(const PeerEvent& event) const {
  const int me = seating_.PhotonPlayerID(kOwnSeat);
  return event.code == Constants::SendDataToConnectedPlayer && event.from_host &&
         event.Subject() == me && event.sender != me;
}

// A seat's report of its own progress is not among these: every phone works that out itself.
std::optional<Change> MatchLog::ReceiveAction(const PeerEvent& event, rules::Seat seat) {
  switch (event.code) {
    case Constants::SendDiceNo_Event:
      return Try(Kind::kRoll, seat, event.Number(Constants::KEY_DICENUMBER));
    case Constants::AssignPlayerPinMove_Event:
      return Try(Kind::kMove, seat, event.Number(Constants::KEY_SELECTEDPININDEX));
    case Constants::PinMoveDone:
      return Try(Kind::kReport, seat);
    case Constants::SendPlayerLeftRoom:
      return Try(Kind::kLeave, seat);
    default:
      return std::nullopt;
  }
}

void MatchLog::ReceiveNotice(const PeerEvent& event, rules::Seat seat) {
  if (event.code == Constants::SendConnectEvent && event.sender == seating_.PhotonPlayerID(seat)) {
    SetActive(seat, true);
  }
  if (!event.from_host) return;
  if (event.code == Constants::SendDataToConnectedPlayer) {
    ConfirmSnapshot(*event.As<net::TextMap>(), seat);
  } else if (event.code == Constants::SendGameFinishedEvent ||
             (event.code == Constants::SendDisconnectEvent &&
              presence_[seat] == Presence::kPresent)) {
    // A disconnect notice applies only to a present seat, so it does not set a returning one back
    // to away.
    SetActive(seat, false);
  }
}

// The match may have moved on while the snapshot was under way. The player, who starts again from
// it all the same, then has to come back once more, and the host sends another. That holds as well
// for a snapshot that arrives after a true one.
void MatchLog::ConfirmSnapshot(const net::TextMap& snapshot, rules::Seat seat) {
  ++version_;
  const auto read = [this](const net::TextMap& text) {
    return ReadSnapshot(text, seating_, progress_.board.variant);
  };
  // The log's own progress is written and read back too, so that both sides hold only what a
  // snapshot carries. If a step logged meanwhile makes them differ, a present player drops to
  // returning, while one who is away stays so.
  if (read(snapshot) != read(WriteSnapshot(progress_, seating_, seat))) {
    if (presence_[seat] == Presence::kPresent) presence_[seat] = Presence::kReturning;
    return;
  }
  progress_.ForgetCounts();
  if (presence_[seat] == Presence::kReturning) presence_[seat] = Presence::kPresent;
}

// Activity lifts a seat from away to returning, not to present; that takes a matching snapshot.
// For a seat that is not away, being active changes nothing, not even the version.
void MatchLog::SetActive(rules::Seat seat, bool active) {
  if (!active) return SetPresence(seat, Presence::kAway);
  if (presence_[seat] == Presence::kAway) SetPresence(seat, Presence::kReturning);
}

void MatchLog::SetPresence(rules::Seat seat, Presence presence) {
  presence_[seat] = presence;
  ++version_;
}

std::optional<Change> MatchLog::Remove(rules::Seat seat) {
  SetActive(seat, false);
  return Try(Kind::kLeave, seat);
}

// Presence starts over for all seats, so the caller has to set it again afterwards. The version
// keeps rising instead of restarting, so the restored state counts as a change.
void MatchLog::Restore(const Progress& progress) {
  progress_ = progress;
  presence_ = {};
  ++version_;
}

std::optional<Change> MatchLog::Try(Kind kind, rules::Seat seat, std::optional<int> value) {
  const Progress before = progress_;
  // An empty value, as from an event without its number, is refused. On refusal progress_ is not
  // put back from the copy, so Apply must leave it unchanged whenever it returns false.
  if (!value || !Apply(progress_, kind, seat, *value)) return std::nullopt;
  ++version_;
  return Change{kind, seat, *value, before, progress_};
}

}  // namespace tavlora::peer
