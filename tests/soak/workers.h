#pragma once

#include <functional>
#include <vector>

#include "soak/plan.h"

namespace tavlora::soak {

struct Total {
  Tally tally;
  int failures = 0;
};

// Plays each plan in a process of its own, so that a crash or a hang fails that match alone.
// `report` is told why a match failed, in either process.
Total PlayAll(const std::vector<Plan>& plans, unsigned jobs,
              const std::function<void(const Plan&, const std::string& why)>& report);

}  // namespace tavlora::soak
