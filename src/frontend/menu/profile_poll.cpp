#include "frontend/menu/profile_poll.h"

#include "core/constants.h"
#include "core/own_profile.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "platform/device/settings_store.h"

namespace tavlora {

ProfilePoll::ProfilePoll() {
  constexpr double kSeconds = 5;
  // An online game has changed the gold that the launch buttons test.
  const bool back_from_table = Constants::GamePlay == Constants::GamePlay_MultiPlayer;
  Every(back_from_table ? 0 : kSeconds, kSeconds, [this] { RequestPlayerProfileData(); });
}

void ProfilePoll::RequestPlayerProfileData() {
  if (Constants::Offline) return;
  RequestOwnProfile(Guard(&OnUpdateUserProfileResponse));
}

void ProfilePoll::OnUpdateUserProfileResponse(
    const ModelSocialProfile::UpdatePlayerProfile& reply) {
  if (!reply.IsLoggedIn) RPCController::ForceLogout("You have logout successfully");
  Preferences::SetUpdateUserProfile(reply);
  SettingsStore::SetString(Constants::KEY_FACEBOOK_LOGIN, "false");
}

}  // namespace tavlora
