#include "app/wiring.h"
#include "match/game_controller.h"
#include "match/local/local_match.h"

namespace tavlora {

void WireGamePlay(const Object& canvas) {
  GameController& game = canvas.Add<GameController>(canvas.Add<GameBoard>());
  if (GameController::IsLocalGame()) canvas.Add<LocalMatch>(game);
}

}  // namespace tavlora
