#pragma once

#include <cstdint>
#include <vector>

// What a match for gold is played for, and who gets it.
namespace tavlora::rules {

using Coins = std::int64_t;

// The stakes of those seated when the match started. Whoever leaves ahead of that gets the stake
// back; whoever leaves later has lost it to the pot.
constexpr Coins Pot(Coins bet, int players) { return bet * players; }

// The pot goes to the winning side (a seat, or a team), to the seats of it that played on to the
// win: those of Winners(board). They share it evenly, and the first takes what does not divide.
inline std::vector<Coins> Shares(Coins pot, int winners) {
  if (winners <= 0) return {};
  std::vector<Coins> shares(winners, pot / winners);
  shares.front() += pot % winners;
  return shares;
}

}  // namespace tavlora::rules
