#pragma once

#include <deque>

#include "soak/plan.h"
#include "soak/player.h"

namespace tavlora::soak {

// Once the room has ended: the pot went to the winners that the phones showed, or every stake went
// back, and the ledger balances. It throws if not.
void CheckGold(const Plan& plan, const testing::TestServer& server,
               const std::deque<Player>& players, bool may_be_refunded, Tally& tally);

}  // namespace tavlora::soak
