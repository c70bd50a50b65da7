#include "soak/faults.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavlora::soak {
namespace {

// To reconnect and rejoin.
constexpr double kRecoverySeconds = 8;
// What a server takes at most to notice a dead connection.
constexpr double kLongestSilence = 9;
constexpr std::size_t kFaultsTold = 6;

bool IsAtTable(const Player& player) {
  return player.stage == Player::Stage::kPlaying && !player.troubled;
}

}  // namespace

Faults::Faults(const Plan& plan, testing::TestServer& server, std::deque<Player>& players,
               Tally& tally)
    : plan_(plan), server_(server), players_(players), tally_(tally) {
  lines_.Install();
}

void Faults::MaybeStrike(double now, double seconds) {
  now_ = now;
  // One fault makes the next more likely, so that they overlap.
  const double gap = AnyUnderWay() ? std::min(seconds_between_, 40.0) : seconds_between_;
  if (!plan_.faults || !server_.IsRunning() || !chance_.OneIn(gap / seconds)) return;
  if (Player* victim = ChooseVictim()) Strike(*victim);
  match_endangered_ |= std::ranges::none_of(players_, IsAtTable);
}

void Faults::StrikeAheadOfStart(Player& victim) {
  if (!plan_.faults) return;
  std::vector faults{&Faults::Freeze, &Faults::Delay, &Faults::DropUnnoticed,
                     &Faults::SendToBackground};
  // With nobody else at it, there would be no table left to join.
  if (plan_.players > 2) faults.push_back(&Faults::Drop);
  (this->*faults[chance_.Below(faults.size())])(victim);
}

void Faults::EndDue(double now) {
  now_ = now;
  while (AnyUnderWay() && endings_.begin()->first <= now) {
    endings_.extract(endings_.begin()).mapped()();
  }
}

// Most often the one whose loss hurts most.
Player* Faults::ChooseVictim() {
  std::vector<Player*> lots;
  for (Player& player : players_) {
    if (!IsAtTable(player)) continue;
    const bool hosts = plan_.kind == Kind::kPeer && player.board.master;
    lots.insert(lots.end(), 1 + 2 * player.IsOnTurn() + 2 * hosts, &player);
  }
  return lots.empty() ? nullptr : lots[chance_.Below(static_cast<int>(lots.size()))];
}

void Faults::Strike(Player& victim) {
  static constexpr std::pair<int, void (Faults::*)(Player&)> kPercentages[] = {
      {18, &Faults::Freeze},
      {18, &Faults::Delay},
      {26, &Faults::Drop},
      {17, &Faults::DropUnnoticed},
      {16, &Faults::SendToBackground},
      {3, &Faults::Kill},
      {1, &Faults::GiveUp},
      {1, &Faults::KillServer}};
  int lot = chance_.Below(100);
  for (const auto& [share, fault] : kPercentages) {
    if ((lot -= share) < 0) return (this->*fault)(victim);
  }
}

void Faults::Begin(Player& victim, const std::string& what, double seconds,
                   std::function<void()> end) {
  ++tally_.faults;
  if (latest_.size() == kFaultsTold) latest_.pop_front();
  latest_.push_back("at " + std::to_string(now_) + " s " + victim.name + " " + what + " for " +
                    std::to_string(seconds) + " s");
  victim.troubled = true;
  endings_.emplace(now_ + seconds, [=, this, &victim] {
    end();
    // A frozen phone has all that it missed to show.
    victim.Recover(now_, kRecoverySeconds + (victim.frozen ? seconds : 0));
    victim.troubled = !server_.IsRunning();
  });
}

// Mostly a moment, sometimes more than a turn, rarely longer than a seat is kept.
double Faults::Length() {
  if (chance_.OneIn(30)) return chance_.Between(100, 200);
  return chance_.OneIn(5) ? chance_.Between(10, 50) : chance_.Between(0, 5);
}

void Faults::Freeze(Player& victim) {
  victim.frozen = true;
  Begin(victim, "hears nothing", chance_.Between(1, kLongestSilence), [] {});
}

void Faults::Delay(Player& victim) {
  if (!victim.CanTap()) return;
  const server::PhoneId line = lines_.Jam(victim.phone);
  Begin(victim, "is not heard", chance_.Between(1, kLongestSilence),
        [=, this] { lines_.Clear(line); });
}

void Faults::Drop(Player& victim) {
  victim.phone.Network(false);
  Begin(victim, "has no network", Length(), [&] { victim.phone.Network(true); });
}

// Its last words are lost, and it is back while the server still counts it as present.
void Faults::DropUnnoticed(Player& victim) {
  if (!victim.CanTap()) return;
  const server::PhoneId line = lines_.Jam(victim.phone);
  endings_.emplace(now_ + chance_.Between(0, 2), [&] {
    victim.phone.Network(false);
    victim.phone.Network(true);
  });
  Begin(victim, "drops unnoticed", chance_.Between(3, kLongestSilence),
        [=, this] { lines_.Clear(line); });
}

// A suspended app loses its connection after a while.
void Faults::SendToBackground(Player& victim) {
  const double seconds = Length();
  victim.phone.Focus(false);
  victim.frozen = chance_.OneIn(2);
  const bool cut_off = victim.frozen && seconds > kLongestSilence;
  if (cut_off) endings_.emplace(now_ + kLongestSilence, [&] { victim.phone.Network(false); });
  Begin(victim, victim.frozen ? "is suspended" : "is minimised", seconds, [&] {
    victim.phone.Network(true);
    victim.phone.Focus(true);
  });
}

void Faults::Kill(Player& victim) {
  victim.phone.Kill();
  victim.stage = Player::Stage::kGone;
  Begin(victim, "is dead", Length(), [&] { victim.phone.Start(); });
}

void Faults::GiveUp(Player& victim) {
  victim.GiveUp();
  Begin(victim, "gives up", 0, [] {});
}

void Faults::KillServer(Player& first_to_know) {
  server_.Stop();
  match_endangered_ = true;
  // No other fault outlasts this one, since the lines' numbers start again.
  const double last_ending = AnyUnderWay() ? endings_.rbegin()->first - now_ : 0;
  for (Player& player : players_) player.troubled = true;
  Begin(first_to_know, "and all others have no server", last_ending + chance_.Between(0.1, 10),
        [this] {
          server_.Start();
          lines_.Install();
          for (Player& player : players_) player.Recover(now_, kRecoverySeconds);
        });
}

}  // namespace tavlora::soak
