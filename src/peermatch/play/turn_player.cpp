#include "peermatch/play/turn_player.h"

#include "peermatch/table/auto_play.h"
#include "peermatch/table/snapshot.h"
#include "platform/engine/random.h"
#include "rules/turn.h"

namespace tavlora::peer {
namespace {

constexpr double kReportSeconds = 0.1;
// Slow enough for the others to follow.
constexpr double kAutoPlaySeconds = 0.7;

}  // namespace

TurnPlayer::TurnPlayer(GameController& game, const MatchLog& log, const MatchReplay& replay,
                       const PeerEvents& events)
    : log_(log),
      replay_(replay),
      events_(events),
      PlayerAutoPlay(game.object().Find("PlayerAutoPlay")) {}

void TurnPlayer::WatchSwitch() {
  if (!AutoPlay || PlayerAutoPlay.IsOn()) return;
  AutoPlay = false;
  PlayerAutoPlay.Hide();
}

bool TurnPlayer::IsStepDue() {
  const Progress& progress = log_.progress();
  const double waited = replay_.SecondsAtRest();
  if (progress.step == Step::kReport) return waited >= kReportSeconds;
  if (progress.turn != kOwnSeat || AutoPlay) return waited >= kAutoPlaySeconds;
  if (waited < kThinkingSeconds) return false;
  PlayerAutoPlay.SetOn(true);
  PlayerAutoPlay.Show();
  return AutoPlay = true;
}

void TurnPlayer::PlayStep() {
  const Progress& progress = log_.progress();
  const rules::Seat seat = progress.turn.value();
  if (progress.step == Step::kRoll) {
    // The misses are counted once the number comes back in the log.
    rules::Board board = progress.board;
    events_.RaiseEventSendDiceNo(rules::DrawnNumber(board, {.seat = seat}, Random::Die()));
  } else if (progress.step == Step::kChoice) {
    events_.RaiseEventAssignPlayerPinMove(
        OnAutoPlayBotSelectPinToMove(progress.board, seat, progress.die).value());
  } else {
    PeerEvents::RaiseEventSendPlayerGameData(DescribeSeat(progress, log_.seating(), seat));
    events_.PinMoveDone();
  }
}

bool TurnPlayer::AcceptsTapsFor(rules::Seat seat) const {
  return seat == kOwnSeat && MultiplayerDiceInteractable();
}

void TurnPlayer::RollRequested(rules::Seat) {
  if (IsOwnStep(Step::kRoll)) PlayStep();
}

// Every phone chooses a lone movable pin by itself, but only its owner says so.
void TurnPlayer::PinChosen(rules::PinId pin) {
  if (IsOwnStep(Step::kChoice)) events_.RaiseEventAssignPlayerPinMove(pin.pin);
}

bool TurnPlayer::IsOwnStep(Step step) const {
  return replay_.IsUpToDate() && log_.progress().turn == kOwnSeat && log_.progress().step == step;
}

}  // namespace tavlora::peer
