#pragma once

#include <functional>
#include <string>

#include "platform/engine/scope.h"

namespace tavlora {

inline constexpr char kNoInternet[] = "No Internet Connection";

// What comes ahead of every online step: goes on when there is a network and the probe is quick,
// and otherwise reports why not. Neither happens once the owner is gone.
void WhenOnline(Scope& owner, Action proceed, std::function<void(const std::string&)> report,
                const std::string& no_network = kNoInternet);

}  // namespace tavlora
