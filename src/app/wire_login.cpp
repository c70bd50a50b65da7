/*
 * Puts the login components on their canvas, with an exit handler that has no step of its own to
 * try.
 */
#include "app/wiring.h"
#include "core/decor/decorate.h"
#include "frontend/login/login.h"
#include "frontend/login/social_login.h"
#include "match/exit/exit_game_handeller.h"

namespace tavlora {

void WireLogin(const Object& canvas) {
  canvas.Add<Login>();
  canvas.Add<SocialLogin>();
  canvas.Add<ExitGameHandeller>();
  Decorate(canvas);
}

}  // namespace tavlora
