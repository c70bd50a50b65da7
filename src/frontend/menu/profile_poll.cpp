#include "frontend/menu/profile_poll.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "platform/device/device.h"

namespace tavlora {

ProfilePoll::ProfilePoll() {
  constexpr double kSeconds = 5;
  Every(kSeconds, kSeconds, [this] { RequestPlayerProfileData(); });
}

void ProfilePoll::RequestPlayerProfileData() {
  if (Constants::Offline) return;
  RPCController::Instance->UpdateUserDataOnLobbyLoad(
      {{"UserId", Preferences::GetUserId()}, {"DeviceId", Device::UniqueId()}},
      Guard(&OnUpdateUserProfileResponse));
}

void ProfilePoll::OnUpdateUserProfileResponse(
    const ModelSocialProfile::UpdatePlayerProfile& reply) {
  if (!reply.IsLoggedIn) RPCController::ForceLogout("You have logout successfully");
  Preferences::SetUpdateUserProfile(reply);
  SettingsStore::SetString(Constants::KEY_FACEBOOK_LOGIN, "false");
}

}  // namespace tavlora
