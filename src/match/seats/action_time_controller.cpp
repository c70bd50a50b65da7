/*
 * Adds a fixed step to the elapsed time, fills the ring with its share of the total and gives the
 * warning once for each start.
 */
#include "match/seats/action_time_controller.h"

#include <algorithm>
#include <cmath>

namespace tavlora {

void ActionTimeController::OnStartActionTime(Action _OnWarning, double _ActionTime,
                                             double _RemainingTime) {
  OnWarning = std::move(_OnWarning);
  TotalActionTime = _ActionTime;
  // A turn of 30 seconds with 20 left starts at 10.
  AnimationTimeFrame = _ActionTime - _RemainingTime;
  ring_.SetFill(0);
  IsActiveTimer = true;
  IsStartWarnTime = false;
}

void ActionTimeController::FixedUpdate() {
  if (!IsActiveTimer) return;
  AnimationTimeFrame += Clock::kFixedStep;
  IsActiveTimer = AnimationTimeFrame < TotalActionTime;
  const bool partly = IsActiveTimer && TotalActionTime > 0;
  // More time left than the total makes the elapsed time negative, which shows as 0. A total of 0
  // fills the ring at once.
  ring_.SetFill(partly ? std::max(AnimationTimeFrame, 0.0) / TotalActionTime : 1);
  // Whole seconds, with halves rounded to even.
  const bool late = std::nearbyint(AnimationTimeFrame) >= std::nearbyint(TotalActionTime * 0.75);
  // For 30 seconds the mark is 22.5, rounded to 22, so the warning comes at about 21.5 seconds.
  if (late && !std::exchange(IsStartWarnTime, true) && OnWarning) OnWarning();
}

}  // namespace tavlora
