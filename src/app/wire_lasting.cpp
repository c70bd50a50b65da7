#include "app/wiring.h"
#include "core/game_sound_manger.h"

namespace tavlora {

void WireLasting(const Object& layer) { layer.Instantiate("Holder").Add<GameSoundManger>(); }

}  // namespace tavlora
