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

void DiceController::Offer() {
  Dice.SetScale(1);
  Dice.SetEulerAngles(kWaitingPose);
  Dice.SetCollider(true);
  object().Show();
}

void DiceController::HideDice() {
  DisableAnimationOnSix();
  Dice.SetCollider(false);
  object().Hide();
}

Routine DiceController::RollDice(int dicenumber) {
  DiceNumber = dicenumber;
  GameSoundManger::instance->DiceRoll.Play();
  const double started = Clock::RealNow();
  for (double share = 0; share < 1; share = (Clock::RealNow() - started) / kRollSeconds) {
    Dice.SetScale(Dice.Scale() + (share < 0.5 ? kSwellPerStep : -kSwellPerStep));
    Dice.SetEulerAngles(kFaces.at(dicenumber - 1) - kTumble * (1 - share));
    co_await Seconds(kRollStepSeconds);
  }
  SetDiceNumber(dicenumber);
}

void DiceController::SetDiceNumber(int number) {
  DiceNumber = number;
  Dice.SetCollider(false);
  Dice.SetScale(1);
  Dice.SetEulerAngles(kFaces.at(number - 1));
}

void DiceController::ParticleDiceAnimation() {
  DisableAnimationOnSix();
  ParticlesOnSix.Show();
  particles_ = After(kParticleSeconds, [this] { ParticlesOnSix.Hide(); });
}

void DiceController::DisableAnimationOnSix() {
  particles_.Stop();
  ParticlesOnSix.Hide();
}

void DiceController::Update() {
  if (Input::RayCast() == Dice) OnTapped();
}

}  // namespace tavlora
