#pragma once

// The data of "createuserprofile". It holds the key to the account: never log or store it.

#include "core/records/profile.h"

namespace tavlora {

json::StringMap GuestLoginRequest();
json::StringMap SocialLoginRequest(const ModelSocialProfile::UserProfile& profile);

}  // namespace tavlora
