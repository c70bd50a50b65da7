#pragma once

#include "match/seats/seats.h"

namespace tavlora {

// Whose turn it is: the blinking quarter, the lit panel, the timer ring and the own-turn indicator.
class TurnDisplay : public Scope {
 public:
  TurnDisplay(const Object& canvas, GameBoard& board);

  // One seat blinks at a time; the one before gets its own colour back. The grey level changes by
  // the time that passes, and by the step with every frame.
  void StartBlinking(PlayerController& player, double step_per_frame = 0.03);
  static void ResetPreviousTurnBoardColor(const PlayerController& player);
  void StopBlinking();

  // Shows a seat's timer ring, or hides and stops it.
  static void ManageTimer(bool status, PlayerController& player);
  // Shows a seat's ring with that much of the turn left, and hides any other.
  void StartTimer(PlayerController& player, double total_seconds, double remaining_seconds);
  void StopTimer();

  // If the player has not switched that off.
  static void Vibrate();

  // Tells an online player that the die is theirs, until they tap it.
  const Object TurnAnimation;

 private:
  static Routine BoardCellBlinkAnimation(Object cells, double step_per_frame);

  Ref<PlayerController> blinking_;
  Ref<PlayerController> timed_;
  RoutineHandle PlayerTurnBlinking;
};

}  // namespace tavlora
