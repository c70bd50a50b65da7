#pragma once

#include <optional>
#include <vector>

#include "rules/rules.h"
#include "server/referee/announcer.h"
#include "server/referee/dice.h"
#include "server/referee/turn_records.h"

namespace tavlora::server::referee {

// A match from its first turn until somebody has won. It keeps the only board that counts.
class Match {
 public:
  // Gives the first turn.
  Match(const Terms& terms, Roster& roster, Announcer& announcer, Dice dice, Time now);

  void Hear(Player& sender, const net::EventView& event, Time now);
  // Deadline and TimeOut throw once the match is decided.
  Time Deadline() const { return Running().deadline; }
  void TimeOut(Time now);

  // For a phone that has missed events; Resynchronise must follow.
  void TellCaptures(const Player& player, Time now);
  // Brings a returning phone up to date.
  void Resynchronise(Player& player, Time now);
  void Eject(Player& player, Time now);

  bool IsDecided() const { return !turn_; }
  std::vector<UserId> Winners();

 private:
  void Roll(const Player& mover, Time now);
  void Pick(const Player& mover, std::string_view content, Time now);
  void EndTurn(Time now);
  void GiveTurn(const rules::Turn& play, Time now);
  void MissTurn(Time now);
  void GoToBackground(Player& player, Time now);
  TurnInPlay& Running();
  const TurnInPlay& Running() const;

  Roster& roster_;
  Announcer& announcer_;
  Dice dice_;
  rules::Board board_;
  // None once the match is decided.
  std::optional<TurnInPlay> turn_;
};

}  // namespace tavlora::server::referee
