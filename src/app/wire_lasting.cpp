#include "app/wiring.h"
#include "core/game_sound_manger.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"

namespace tavlora {

void WireLasting(const Object& layer) {
  const Object services = layer.Instantiate("Holder");
  services.Add<GameSoundManger>();
  services.Add<PhotonManager>();
  services.Add<RPCController>();
}

}  // namespace tavlora
