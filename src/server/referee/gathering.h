#pragma once

#include <optional>
#include <string>

#include "server/referee/announcer.h"

namespace tavlora::server::referee {

// For one who has not the gold for the bet.
inline constexpr char kTooLittleGold[] = "Please Buy Gold";

// A table before its match: who gets a seat, and when there are enough of them.
class Gathering {
 public:
  enum class Verdict { Wait, Start, GiveUp };

  Gathering(const Terms& terms, Roster& roster, Announcer& announcer, Time now)
      : terms_(terms), roster_(roster), announcer_(announcer), opened_(now) {}

  void AskToStart(const Player& player);
  // Seats or turns away whoever is due, and frees the seats of leavers.
  Verdict Review(Time now);
  // When to review again if nothing happens until then.
  Time Deadline();

 private:
  bool SettleArrival(Player& player, Time now);
  std::optional<std::string> Objection(const SeatDetails& details);
  void Reseat(Time now);
  void ReportEmptySearch(Time now);
  std::optional<Time> StartTime();
  std::optional<Time> EndOfLeagueWait();
  Time ClosingTime();

  const Terms& terms_;
  Roster& roster_;
  Announcer& announcer_;
  Time opened_;
  Time reseated_ = opened_;
  bool start_asked_ = false;
  bool searching_ = terms_.kind == TableKind::Random;
};

}  // namespace tavlora::server::referee
