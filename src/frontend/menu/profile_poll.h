#pragma once

#include "core/records/profile.h"
#include "platform/engine/scope.h"

namespace tavlora {

// Keeps the stored profile fresh while the menu is up, and notices a login that has ended.
class ProfilePoll : public Scope {
 public:
  ProfilePoll();

  // At once, besides the regular polls.
  void RequestPlayerProfileData();

 private:
  static void OnUpdateUserProfileResponse(const ModelSocialProfile::UpdatePlayerProfile& reply);
};

}  // namespace tavlora
