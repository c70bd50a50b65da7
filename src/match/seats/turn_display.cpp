/*
 * Marks the seat whose turn it is by blinking its cells and running its timer ring. Blinking and
 * timing are tracked apart, in blinking_ and timed_, and each start first undoes its own
 * predecessor, so a caller can move to the next seat without a stop in between.
 */
#include "match/seats/turn_display.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "platform/device/device.h"

namespace tavlora {

TurnDisplay::TurnDisplay(const Object& canvas, GameBoard& board)
    : TurnAnimation(canvas.Find("TurnAnimation")) {
  board.DieTapped.Connect(*this, [this] { TurnAnimation.Hide(); });
}

void TurnDisplay::StartBlinking(PlayerController& player, double step_per_frame) {
  StopBlinking();
  blinking_ = &player;
  player.ShowOnTurn(true);
  PlayerTurnBlinking = Run(BoardCellBlinkAnimation(player.Cell, step_per_frame));
}

void TurnDisplay::StopBlinking() {
  // The routine must end before the tint is cleared, or its next frame would darken the cells
  // again.
  PlayerTurnBlinking.Stop();
  // Emptying blinking_ here makes a second stop harmless.
  if (const auto player = std::exchange(blinking_, {})) ResetPreviousTurnBoardColor(*player);
}

void TurnDisplay::ResetPreviousTurnBoardColor(const PlayerController& player) {
  player.Cell.SetTint({});
  player.ShowOnTurn(false);
}

Routine TurnDisplay::BoardCellBlinkAnimation(Object cells, double step_per_frame) {
  constexpr double kDarkest = 0.4, kLightest = 0.9;
  double grey = 1;
  bool darkening = true;
  for (double last = Clock::RealNow();;) {
    // If the clock moved by 0.02 and the step per frame is 0.03, the level moves by 0.05.
    const double step = Clock::RealNow() - std::exchange(last, Clock::RealNow()) + step_per_frame;
    // The direction turns only once a limit has been passed: at 0.38 the cells start to lighten,
    // and they go on through the middle range until the level is above 0.9.
    if (grey > kLightest || grey < kDarkest) darkening = grey > kLightest;
    // A long frame must not throw the level off the scale.
    grey = std::clamp(grey + (darkening ? -step : step), 0.0, 1.0);
    co_await NextFrame();
    cells.SetTint({grey, grey, grey});
  }
}

void TurnDisplay::ManageTimer(bool status, PlayerController& player) {
  player.PlayerTimerImage().SetActive(status);
  player.Timer().IsActiveTimer = status;
}

void TurnDisplay::StartTimer(PlayerController& player, double total_seconds,
                             double remaining_seconds) {
  StopTimer();
  timed_ = &player;
  ManageTimer(true, player);
  // The ring may still carry the warning from an earlier turn.
  player.PlayerTimerImage().Set("urgent", false);
  const auto warn = [ring = player.PlayerTimerImage()] { ring.Set("urgent", true); };
  player.Timer().OnStartActionTime(warn, total_seconds, remaining_seconds);
}

void TurnDisplay::StopTimer() {
  if (const auto player = std::exchange(timed_, {})) ManageTimer(false, *player);
}

void TurnDisplay::Vibrate() {
  if (Preferences::IsOn(Constants::VIBRATION_ON)) Device::Vibrate();
}

}  // namespace tavlora
