/*
 * Turns taps, or the lack of them, into events for the step that is due. IsStepDue tells when to
 * play without a tap and PlayStep raises the events; neither changes the log. Taps arrive through
 * RollRequested and PinChosen, which both check the step again through IsOwnStep.
 */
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

// A finished turn is reported after 0.1 s at rest; another seat's step, or any under automatic
// play, waits 0.7 s. The player's own step waits kThinkingSeconds, and then this call switches
// automatic play on, so it is more than a query. Whether this phone may act for the seat is not
// checked here.
bool TurnPlayer::IsStepDue() {
  const Progress& progress = log_.progress();
  const double waited = replay_.SecondsAtRest();
  if (progress.Due() == rules::Step::Done) return waited >= kReportSeconds;
  if (progress.OnTurn() != kOwnSeat || AutoPlay) return waited >= kAutoPlaySeconds;
  if (waited < kThinkingSeconds) return false;
  // The toggle has to go on together with AutoPlay, or the next WatchSwitch would end automatic
  // play again.
  PlayerAutoPlay.SetOn(true);
  PlayerAutoPlay.Show();
  return AutoPlay = true;
}

// Needs a turn under way. It plays for turn.seat, which need not be this phone's own.
void TurnPlayer::PlayStep() {
  const Progress& progress = log_.progress();
  const rules::Turn& turn = progress.turn.value();
  if (progress.Due() == rules::Step::Roll) {
    events_.RaiseEventSendDiceNo(rules::ShownNumber(progress.board, turn, Random::Die()));
  } else if (progress.Due() == rules::Step::Choose) {
    events_.RaiseEventAssignPlayerPinMove(
        OnAutoPlayBotSelectPinToMove(progress.board, turn.seat, turn.die).value());
  } else {
    PeerEvents::RaiseEventSendPlayerGameData(DescribeSeat(progress, log_.seating(), turn.seat));
    events_.PinMoveDone();
  }
}

bool TurnPlayer::AcceptsTapsFor(rules::Seat seat) const {
  return seat == kOwnSeat && MultiplayerDiceInteractable();
}

void TurnPlayer::RollRequested(rules::Seat) {
  if (IsOwnStep(rules::Step::Roll)) PlayStep();
}

// Every phone chooses a lone movable pin by itself, but only its owner says so.
void TurnPlayer::PinChosen(rules::PinId pin) {
  if (IsOwnStep(rules::Step::Choose)) events_.RaiseEventAssignPlayerPinMove(pin.pin);
}

// Without the check on the replay, a tap on an older picture could play a step that the player has
// not seen yet.
bool TurnPlayer::IsOwnStep(rules::Step step) const {
  const Progress& progress = log_.progress();
  return replay_.IsUpToDate() && progress.OnTurn() == kOwnSeat && progress.Due() == step;
}

}  // namespace tavlora::peer
