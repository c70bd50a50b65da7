#pragma once

// Each plays one match from switching the phones on to their return to the menu, and throws when
// anything is amiss.

#include "soak/plan.h"

namespace tavlora::soak {

void PlayLocalMatch(const Plan& plan, Tally& tally);
void PlayOnlineMatch(const Plan& plan, Tally& tally);

}  // namespace tavlora::soak
