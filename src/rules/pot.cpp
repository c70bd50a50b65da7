/*
 * Splits a pot without losing a coin: 100 among 3 gives 34, 33 and 33.
 */
#include "rules/pot.h"

namespace tavlora::rules {

std::vector<Coins> Shares(Coins pot, int winners) {
  if (winners <= 0) return {};
  std::vector<Coins> shares(winners, pot / winners);
  shares.front() += pot % winners;
  return shares;
}

}  // namespace tavlora::rules
