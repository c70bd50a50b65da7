#pragma once

#include "core/preferences.h"
#include "core/records/http_replies.h"

namespace tavlora {

// A player's gold and statistics, as texts.
using Totals = ModelJson::GetUserTotalGoldData;

// Those of the stored profile, with the level, league and wins of the last poll.
Totals TotalsOf(const Preferences::UserProfile& profile);
void StoreTotals(const Totals& totals);

}  // namespace tavlora
