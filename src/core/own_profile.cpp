/*
 * Sends the stored user id and this device's id through the RPC controller, which takes over the
 * reply handler; without a stored profile the user id is empty.
 */
#include "core/own_profile.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "platform/device/device.h"

namespace tavlora {

void RequestOwnProfile(std::function<void(const ModelSocialProfile::UpdatePlayerProfile&)> reply) {
  RPCController::Instance->UpdateUserDataOnLobbyLoad(
      {{"UserId", Preferences::GetUserId()}, {"DeviceId", Device::UniqueId()}}, std::move(reply));
}

}  // namespace tavlora
