#pragma once

#include "platform/engine/component.h"

namespace tavlora {

// One seat's die. Only that of the seat on turn is shown.
class DiceController : public Component {
 public:
  using Component::Component;

  // Shows it balanced on a corner, waiting for a tap.
  void Offer();
  void HideDice();

  // Tumbles, and comes to rest on the number.
  Routine RollDice(int dicenumber);
  void SetDiceNumber(int number);

  void ParticleDiceAnimation();
  void DisableAnimationOnSix();

  Action OnTapped;

  const Object Dice = Find("Dice");
  const Object ParticlesOnSix = Find("ParticlesOnSix");
  int DiceNumber = 0;

 private:
  void Update() override;

  RoutineHandle particles_;
};

}  // namespace tavlora
