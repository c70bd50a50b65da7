/*
 * Sets up the objects that outlast scene changes: one for sound and network services, one for
 * dialogs.
 */
#include "app/wiring.h"
#include "core/game_sound_manger.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"
#include "frontend/login/social_login.h"
#include "frontend/startup/application_dialog_manager.h"
#include "frontend/startup/lat_long_unity.h"

namespace tavlora {

void WireLasting(const Object& layer) {
  const Object services = layer.Instantiate("Holder");
  services.Add<GameSoundManger>();
  services.Add<PhotonManager>();
  services.Add<RPCController>();

  const Object dialogs = layer.Instantiate("startup/ServiceDialogs");
  dialogs.Add<ApplicationDialogManager>();
  const Scope& checker = dialogs.Add<LatLongUnity>();
  // Tied to a component that lasts for the whole run, so the social logout follows in whatever
  // scene LoggedOut is emitted.
  RPCController::LoggedOut.Connect(checker, SocialLogin::FBLogout);
}

}  // namespace tavlora
