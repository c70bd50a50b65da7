#include "app/wiring.h"
#include "frontend/startup/splash.h"

namespace tavlora {

void WireSplash(const Object& canvas) { canvas.Add<Splash>(); }

}  // namespace tavlora
