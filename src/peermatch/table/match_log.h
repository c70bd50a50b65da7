#pragma once

#include <array>
#include <optional>

#include "peermatch/table/peer_event.h"
#include "peermatch/table/progress.h"
#include "peermatch/table/seating.h"

namespace tavlora::peer {

// The host plays for a seat until its player is present again, which takes a snapshot.
enum class Presence { kPresent, kAway, kReturning };

// One step of the match, for the screen to show when its time comes.
struct Change {
  enum class Kind { kTurn, kRoll, kMove, kReport, kLeave };

  Kind kind;
  rules::Seat seat;
  // The number rolled or the pin moved.
  int value;
  Progress before;
  Progress after;
};

// The match as the room's events have made it. The room tells every phone the same events and
// comings and goings in the same order, and each phone judges them here by the same rules. So all
// agree on what counted, and any of them can take over as the host at any step.
class MatchLog {
 public:
  MatchLog(const Seating& seating, rules::Variant variant);

  std::optional<Change> Receive(const PeerEvent& event);
  // A snapshot that the host has sent this phone, which never goes into the log: the phone starts
  // again from it, whatever the log says. The others count on that when they check it.
  bool IsOwnSnapshot(const PeerEvent& event) const;
  void SetActive(rules::Seat seat, bool active);
  // The room has given up the seat.
  std::optional<Change> Remove(rules::Seat seat);
  // Starts again from a match that this phone has not followed, with everybody present.
  void Restore(const Progress& progress);
  void SetPresence(rules::Seat seat, Presence presence);

  const Seating& seating() const { return seating_; }
  const Progress& progress() const { return progress_; }
  Presence PresenceOf(rules::Seat seat) const { return presence_[seat]; }
  // Grows with everything that may change who has to do what.
  int version() const { return version_; }

 private:
  std::optional<Change> ReceiveAction(const PeerEvent& event, rules::Seat seat);
  void ReceiveNotice(const PeerEvent& event, rules::Seat seat);
  void ConfirmSnapshot(const net::TextMap& snapshot, rules::Seat seat);
  std::optional<Change> Try(Change::Kind kind, rules::Seat seat, std::optional<int> value = 0);

  const Seating seating_;
  Progress progress_;
  std::array<Presence, rules::kSeats> presence_{};
  int version_ = 0;
};

}  // namespace tavlora::peer
