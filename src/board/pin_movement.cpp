#include "board/pin_movement.h"

#include <algorithm>

#include "board/pin_walks.h"
#include "board/stacking.h"
#include "core/constants.h"
#include "core/game_sound_manger.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

constexpr double kWinParticleSeconds = 1.5;

}  // namespace

PinMovement::PinMovement(Object object, BoardPins& pins, const Ref<MatchRunner>& runner)
    : Component(std::move(object)), pins_(pins), runner_(runner) {
  for (const auto& pin : pins_.GameBoardPins()) {
    pin->OnTapped = [this, id = pin->id()] {
      if (runner_->AcceptsTapsFor(id.seat)) SetSelectedPin(pins_[id]);
    };
  }
}

void PinMovement::FindMovablePins(rules::Seat seat, const std::vector<rules::PinNumber>& movable) {
  // A marked pin keeps the size of its stack, so that each pin of it can still be told and tapped.
  for (const rules::PinNumber number : movable) pins_[{seat, number}].Mark();
  open_roll_ = true;
  NumberOfMovablePins = static_cast<int>(movable.size());
}

void PinMovement::SelectLoneMarkedPin() {
  const auto& all = pins_.GameBoardPins();
  if (std::ranges::count_if(all, &PinHandeller::IsMarked) != 1) return;
  const auto& SingleMovablePin = *std::ranges::find_if(all, &PinHandeller::IsMarked);
  SetSelectedPin(*SingleMovablePin);
}

void PinMovement::SetSelectedPin(const PinHandeller& SelectedPin) {
  if (!open_roll_ || !SelectedPin.IsMarked()) return;
  OffAllPinsCollider();
  runner_->PinChosen(SelectedPin.id());
}

void PinMovement::DisableRoundAnimationFromPins() {
  OffAllPinsCollider();
  for (const auto& pin : pins_.GameBoardPins()) pin->Unmark();
  if (!walking_) stacking::ResizeAllPins(pins_);
}

void PinMovement::OffAllPinsCollider() {
  open_roll_ = false;
  for (const auto& pin : pins_.GameBoardPins()) pin->RefuseTaps();
}

void PinMovement::OnPinClick(const rules::Move& move, const rules::Outcome& outcome,
                             const rules::Board& after) {
  DisableRoundAnimationFromPins();
  Run(Walk(move, outcome, after));
}

void PinMovement::Stop() {
  StopRoutines();
  OffAllPinsCollider();
  WinPartical.Hide();
  walking_ = false;
  walks_back_ = 0;
}

Routine PinMovement::Walk(rules::Move move, rules::Outcome outcome, rules::Board after) {
  walking_ = true;
  if (move.from == rules::kYard) {
    walks::MovePinContainerToHome(pins_, move);
  } else {
    co_await walks::MovePinHomeToDestination(pins_, move);
  }
  walking_ = false;
  // The lock, say, opens only as the capture happens.
  pins_.Arrived(after);
  // A seat that finishes may have to take its other pins off the board.
  if (outcome.finished) pins_.Container(move.seat).SetState(after.seats[move.seat]);
  if (rules::IsSafe(move.to())) GameSoundManger::instance->StopPoint.Play();
  if (outcome.reached_home) {
    Run(PlayWinPartical());
    stacking::ResizeAllWinPins(pins_);
  }
  PinMoveDone(move, outcome);
}

void PinMovement::PinMoveDone(const rules::Move& move, const rules::Outcome& outcome) {
  GetMatchedPinsOnSameBoardCell(move, outcome);
  runner_->MoveEnded(move, outcome);
}

// Pins that meet on a cell are captured or share it.
void PinMovement::GetMatchedPinsOnSameBoardCell(const rules::Move& move,
                                                const rules::Outcome& outcome) {
  if (!outcome.victims.empty()) Run(PinBite(move, outcome));
  stacking::ResizeAllPins(pins_);
}

Routine PinMovement::PinBite(rules::Move move, rules::Outcome outcome) {
  ++walks_back_;
  co_await walks::PinBackToHomeAnimation(pins_, outcome.victims);
  --walks_back_;
  runner_->CaptureShown(move, outcome);
}

void PinMovement::CheckWinner(rules::Seat seat) const {
  const rules::Seat last_examined = pins_.State().teams ? rules::Partner(seat) : seat;
  SettingsStore::SetInt(Constants::KEY_TEAM_UP_PIN_COUNT, CheckWinningStatus(last_examined));
}

int PinMovement::CheckWinningStatus(rules::Seat playerTurnIndex) const {
  return rules::CountPinsAt(pins_.State().seats[playerTurnIndex], rules::kHome);
}

Routine PinMovement::PlayWinPartical() {
  WinPartical.Show();
  GameSoundManger::instance->WinBox.Play();
  co_await Seconds(kWinParticleSeconds);
  WinPartical.Hide();
}

}  // namespace tavlora
