#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "server/referee/gathering.h"
#include "server/referee/match.h"

namespace tavlora::server::referee {

// One refereed room from its first player to its last:
//
//   Gathering -> Staking -> Playing -> Paying -> Over
//
// Each phase has a deadline. Gold is on disk before anybody is told of it. An event counts only if
// it passes, in this order: who sent it, the phase, whose turn it is, the step, the rules.
class Table final : public RoomPlugin {
 public:
  Table(PluginHost& room, const Terms& terms, std::unique_ptr<Treasury> treasury, Dice dice,
        Time now);

  void PlayerJoined(const net::PlayerInfo& info, Time now) override;
  void PlayerInactive(const net::PlayerInfo& info, Time now) override;
  void PlayerRejoined(const net::PlayerInfo& info, Time now) override;
  void PlayerGone(const net::PlayerInfo& info, Time now) override;
  void EventReceived(const net::EventView& event, Time now) override;
  void AlarmRang(Time now) override;

 private:
  enum class Phase { Gathering, Staking, Playing, Paying, Over };

  void Hear(Player& sender, const net::EventView& event, Time now);
  void Welcome(Player& player, Time now);
  void Resynchronise(Player& player, Time now);
  void Release(Player& player, Time now);

  // Moves on to the phase that is due, and sets the alarm. Follows every input.
  void Advance(Time now);
  void Enter(Phase phase, Time deadline);
  void TakeStakes(Time now);
  void Regather(const std::vector<UserId>& unable_to_pay, Time now);
  void StartMatch(Time now);
  void PayWinners(Time now);
  void CallOff(const std::string& reason);
  void Clear();
  // Throws before the match has begun.
  Match& Played();

  PluginHost& room_;
  const Terms terms_;
  Dice dice_;
  Roster roster_;
  Announcer announcer_{room_, terms_, roster_};
  Gathering gathering_;
  std::optional<Match> match_;
  std::vector<Payout> payouts_;
  Phase phase_ = Phase::Gathering;
  std::unique_ptr<Treasury> treasury_;
};

}  // namespace tavlora::server::referee
