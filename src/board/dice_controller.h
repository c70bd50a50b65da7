#pragma once

#include "board/pin_movement.h"

namespace tavlora {

// One seat's die, from the tap to the marking of the pins that its number lets move. Only that of
// the seat on turn is shown.
class DiceController : public Component {
 public:
  DiceController(Object object, rules::Seat seat, PinMovement& mover,
                 const Ref<MatchRunner>& runner);

  // The die of the seat on turn; none ahead of the first turn.
  static inline Ref<DiceController> instance;

  // Takes over from the current die, balanced on a corner and waiting for a tap.
  void Offer();
  void HideDice();

  // Asks the runner for a roll, once a turn.
  void CheckToRollDice();
  // Tumbles, comes to rest on the number and marks the pins that may use it.
  void RollAndSetDice(int number, std::vector<rules::PinNumber> movable);
  bool IsRolling() const { return roll_.IsRunning(); }
  // A roll under way shows its number at once and goes unreported.
  void StopRolling();
  void SetDiceNumber(int number);

  void DisableAnimationOnSix();

  Action OnTapped;

  const rules::Seat PlayerOnTurn;
  const Object Dice = Find("Dice");
  // Of the game's last roll.
  int DiceNumber = 0;
  bool ValidToRoll = false;

 private:
  void Update() override;
  Routine RollDice(std::vector<rules::PinNumber> movable);
  Routine DiceRollAnimation() const;
  void CheckDiceNumberConditions(const std::vector<rules::PinNumber>& movable);
  void ParticleDiceAnimation();
  void DisableEnablePlayerPinsOrDice(bool tappable) const { Dice.SetCollider(tappable); }

  PinMovement& mover_;
  const Ref<MatchRunner>& runner_;
  const Object ParticlesOnSix = Find("ParticlesOnSix");
  RoutineHandle roll_;
  RoutineHandle particles_;
};

}  // namespace tavlora
