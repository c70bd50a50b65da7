#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "soak/bad_lines.h"
#include "soak/plan.h"
#include "soak/player.h"

namespace tavlora::soak {

// Strikes the phones and the server of an online match at random, and ends each fault in its time.
class Faults {
 public:
  Faults(const Plan& plan, testing::TestServer& server, std::deque<Player>& players, Tally& tally);

  // Called often; `seconds` is how much of the match this chance stands for.
  void MaybeStrike(double now, double seconds);
  // While the player waits for the table to fill.
  void StrikeAheadOfStart(Player& victim);
  void EndDue(double now);
  bool AnyUnderWay() const { return !endings_.empty(); }
  // Whether the match may have lost its server or all its players.
  bool MayHaveEndedTheMatch() const { return match_endangered_; }
  const std::deque<std::string>& latest() const { return latest_; }

 private:
  Player* ChooseVictim();
  void Strike(Player& victim);
  void Begin(Player& victim, const std::string& what, double seconds, std::function<void()> end);
  double Length();

  void Freeze(Player& victim);
  void Delay(Player& victim);
  void Drop(Player& victim);
  void DropUnnoticed(Player& victim);
  void SendToBackground(Player& victim);
  void Kill(Player& victim);
  void GiveUp(Player& victim);
  void KillServer(Player&);

  const Plan& plan_;
  testing::TestServer& server_;
  std::deque<Player>& players_;
  Tally& tally_;
  BadLines lines_{server_};
  Chance chance_{~plan_.seed};
  const double seconds_between_ = chance_.Between(15, 150);
  double now_ = 0;
  bool match_endangered_ = false;
  std::multimap<double, std::function<void()>> endings_;
  std::deque<std::string> latest_;
};

}  // namespace tavlora::soak
