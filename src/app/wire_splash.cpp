/*
 * Puts the splash component and the decoration on their canvas.
 */
#include "app/wiring.h"
#include "core/decor/decorate.h"
#include "frontend/startup/splash.h"

namespace tavlora {

void WireSplash(const Object& canvas) {
  canvas.Add<Splash>();
  Decorate(canvas);
}

}  // namespace tavlora
