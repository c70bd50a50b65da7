/*
 * Carries one seat's die through a turn. Offer makes it the current die, a tap asks the runner for
 * a roll, and the runner answers with RollAndSetDice. The routine then tumbles the die, settles
 * it, marks the pins and reports back with RollShown.
 */
#include "board/dice_controller.h"

#include "core/game_sound_manger.h"
#include "platform/engine/input.h"

namespace tavlora {
namespace {

constexpr double kRollSeconds = 0.2;
constexpr double kRollStepSeconds = 0.02;
constexpr double kSwellPerStep = 0.05;
constexpr double kParticleSeconds = 0.6;

constexpr Vec3 kWaitingPose{44.7, 1.3, -137};
constexpr Vec3 kTumble{300, 140, 220};
constexpr std::array<Vec3, 6> kFaces{
    {{0, 0, 90}, {-90, 0, 0}, {0, 0, 0}, {180, 0, 0}, {90, 0, 0}, {0, 90, -90}}};

}  // namespace

DiceController::DiceController(Object object, rules::Seat seat, PinMovement& mover,
                               const Ref<MatchRunner>& runner)
    : Component(std::move(object)), PlayerOnTurn(seat), mover_(mover), runner_(runner) {}

void DiceController::Offer() {
  if (instance && instance.get() != this) {
    // The last number moves along to the new die, so that it still belongs to the whole game and
    // not to one seat.
    DiceNumber = instance->DiceNumber;
    instance->HideDice();
  }
  instance = this;
  ValidToRoll = true;
  Dice.SetEulerAngles(kWaitingPose);
  DisableEnablePlayerPinsOrDice(true);
  object().Show();
}

void DiceController::HideDice() {
  DisableEnablePlayerPinsOrDice(false);
  object().Hide();
}

void DiceController::Update() {
  if (Input::RayCast() != Dice) return;
  OnTapped();
  if (ValidToRoll && runner_->AcceptsTapsFor(PlayerOnTurn)) CheckToRollDice();
}

void DiceController::CheckToRollDice() {
  // The permission is withdrawn before the runner is called, so a second tap in the same turn asks
  // for nothing.
  if (std::exchange(ValidToRoll, false)) runner_->RollRequested(PlayerOnTurn);
}

void DiceController::RollAndSetDice(int number, std::vector<rules::PinNumber> movable) {
  DiceNumber = number;
  roll_ = Run(RollDice(std::move(movable)));
}

void DiceController::StopRolling() {
  // The die is settled first, because a routine stopped midway leaves it swollen and askew.
  if (IsRolling()) SetDiceNumber(DiceNumber);
  roll_.Stop();
}

Routine DiceController::RollDice(std::vector<rules::PinNumber> movable) {
  GameSoundManger::instance->DiceRoll.Play();
  co_await DiceRollAnimation();
  // The runner may answer at once, and must find the die at rest.
  roll_ = {};
  SetDiceNumber(DiceNumber);
  CheckDiceNumberConditions(movable);
}

Routine DiceController::DiceRollAnimation() const {
  const double started = Clock::RealNow();
  // Progress follows the real clock: 0.05 s into the 0.2 s the share is 0.25, and the die is still
  // three quarters of kTumble away from its face. Late steps therefore shorten the count, not the
  // timing.
  for (double share = 0; share < 1; share = (Clock::RealNow() - started) / kRollSeconds) {
    Dice.SetScale(Dice.Scale() + (share < 0.5 ? kSwellPerStep : -kSwellPerStep));
    Dice.SetEulerAngles(kFaces.at(DiceNumber - 1) - kTumble * (1 - share));
    co_await Seconds(kRollStepSeconds);
  }
}

void DiceController::SetDiceNumber(int number) {
  DiceNumber = number;
  DisableEnablePlayerPinsOrDice(false);
  // Growing and shrinking steps need not cancel out, so the scale is set outright.
  Dice.SetScale(1);
  Dice.SetEulerAngles(kFaces.at(number - 1));
}

void DiceController::CheckDiceNumberConditions(const std::vector<rules::PinNumber>& movable) {
  if (DiceNumber == rules::kSix) GameSoundManger::instance->Got6OnDice.Play();
  mover_.FindMovablePins(PlayerOnTurn, movable);
  const bool EmptyMovablePins = movable.empty();
  if (!EmptyMovablePins) ParticleDiceAnimation();
  // The pins are marked before the runner hears of the roll, and a lone pin is selected only
  // afterwards, so its move cannot precede the report.
  runner_->RollShown(PlayerOnTurn, DiceNumber, EmptyMovablePins);
  mover_.SelectLoneMarkedPin();
}

void DiceController::ParticleDiceAnimation() {
  if (DiceNumber != rules::kSix) return;
  ParticlesOnSix.Show();
  particles_ = After(kParticleSeconds, [this] { DisableAnimationOnSix(); });
}

void DiceController::DisableAnimationOnSix() {
  // Stops the pending timer too, or it could cut short the particles of a later six.
  particles_.Stop();
  ParticlesOnSix.Hide();
}

}  // namespace tavlora
