#include "board/pin_movement.h"

#include <algorithm>

#include "board/stacking.h"
#include "core/game_sound_manger.h"
#include "core/preferences.h"

namespace tavlora {
namespace {

constexpr double kWinParticleSeconds = 1.5;

// The ways in which pins cross the board.
constexpr double kHopSeconds = 0.07;
constexpr double kPulsePerFrame = 0.15;
constexpr double kPauseSeconds = 0.1;
constexpr double kWalkBackSeconds = 0.02;

Vec3 Above(Vec3 spot) { return {spot.x, stacking::kAboveOtherPins, spot.z}; }

Routine Hop(Object pin, Vec3 target) {
  const double started = Clock::RealNow();
  for (double elapsed = 0; elapsed < kHopSeconds;) {
    elapsed = Clock::RealNow() - started;
    pin.SetScale(pin.Scale() + (elapsed < kHopSeconds / 2 ? kPulsePerFrame : -kPulsePerFrame));
    pin.SetPosition(Lerp(pin.Position(), target, elapsed / kHopSeconds));
    co_await NextFrame();
  }
  pin.SetScale(1);
}

// Out of the yard, in one jump.
void MovePinContainerToHome(const BoardPins& pins, const rules::Move& move) {
  pins.Container(move.seat).Place(pins[{move.seat, move.pins.front()}], move.to());
}

// Cell by cell; the pins of a pair hop one after the other.
Routine MovePinHomeToDestination(const BoardPins& pins, rules::Move move) {
  const PinContainerHandller& container = pins.Container(move.seat);
  for (const rules::PinNumber pin : move.pins) container.Pins[pin]->object().SetScale(1);
  for (const rules::PathIndex index : move.walk) {
    GameSoundManger::instance->PinMove.Play();
    const Vec3 cell = container.PinPath.at(index);
    for (const rules::PinNumber pin : move.pins) container.Pins[pin]->SetIndex(index, cell);
    for (const rules::PinNumber pin : move.pins) {
      co_await Hop(container.Pins[pin]->object(), Above(cell));
    }
    co_await Seconds(kPauseSeconds);
  }
  co_await Seconds(kPauseSeconds);
  for (const rules::PinNumber pin : move.pins) container.Pins[pin]->Settle();
}

// Captured pins hurry back along their path. They count as in the yard from the first moment, so
// that no later roll finds them on their cell.
Routine PinBackToHomeAnimation(const BoardPins& pins, std::vector<rules::PinId> victims) {
  const PinContainerHandller& path = pins.Container(victims.front().seat);
  const rules::PathIndex from = pins[victims.front()].CurrentBoardIndex;
  GameSoundManger::instance->BiteSound.Play();
  for (const rules::PinId victim : victims) {
    pins[victim].SetIndex(rules::kYard, std::nullopt);
    pins[victim].object().SetScale(1);
  }
  for (rules::PathIndex index = from - 1; index >= rules::kStart; --index) {
    const Vec3 cell = path.PinPath.at(index);
    for (const rules::PinId id : victims) pins[id].object().SetPosition(Above(cell));
    co_await Seconds(kWalkBackSeconds);
    // A quick six may have brought one out again.
    std::erase_if(victims, [&](auto id) { return pins[id].CurrentBoardIndex != rules::kYard; });
  }
  for (const rules::PinId victim : victims) pins[victim].Settle();
}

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
  NumberOfMovablePins = static_cast<int>(movable.size());
}

void PinMovement::SelectLoneMarkedPin() {
  const auto& all = pins_.GameBoardPins();
  if (std::ranges::count_if(all, &PinHandeller::IsMarked) != 1) return;
  const auto& SingleMovablePin = *std::ranges::find_if(all, &PinHandeller::IsMarked);
  SetSelectedPin(*SingleMovablePin);
}

void PinMovement::SetSelectedPin(const PinHandeller& SelectedPin) {
  // A pin takes taps from its marking until a pin of the roll is chosen.
  if (!SelectedPin.IsPinValidToClick) return;
  OffAllPinsCollider();
  runner_->PinChosen(SelectedPin.id());
}

void PinMovement::DisableRoundAnimationFromPins() {
  OffAllPinsCollider();
  for (const auto& pin : pins_.GameBoardPins()) pin->Unmark();
  if (!walking_) stacking::ResizeAllPins(pins_);
}

void PinMovement::OffAllPinsCollider() {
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
    MovePinContainerToHome(pins_, move);
  } else {
    co_await MovePinHomeToDestination(pins_, move);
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
  co_await PinBackToHomeAnimation(pins_, outcome.victims);
  --walks_back_;
  runner_->CaptureShown(move, outcome);
}

void PinMovement::CheckWinner(rules::Seat seat) const {
  const rules::Seat last_examined = pins_.State().teams ? rules::Partner(seat) : seat;
  Preferences::SetPinsHomeExamined(CheckWinningStatus(last_examined));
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
