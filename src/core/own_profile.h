#pragma once

#include <functional>

#include "core/records/profile.h"

namespace tavlora {

// The player's own profile as the server has it now. No answer comes when the server refuses.
void RequestOwnProfile(std::function<void(const ModelSocialProfile::UpdatePlayerProfile&)> reply);

}  // namespace tavlora
