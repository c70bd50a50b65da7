#pragma once

#include "board/pin_movement.h"

namespace tavlora {

// One seat's die, from the tap to the rules after the roll. Only that of the seat on turn is shown.
class DiceController : public Component {
 public:
  DiceController(Object object, rules::Seat seat, const BoardPins& pins, PinMovement& mover,
                 const Ref<MatchRunner>& runner);

  // The die of the seat on turn; none ahead of the first turn.
  static inline Ref<DiceController> instance;

  // Takes over from the current die, balanced on a corner and waiting for a tap.
  void Offer();
  void HideDice();

  // Asks the runner for a roll, once a turn.
  void CheckToRollDice();
  int GetDiceNumber() const;
  // Tumbles, comes to rest on the number and applies the rules after a roll.
  void RollAndSetDice(int number);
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
  Routine RollDice();
  Routine DiceRollAnimation() const;
  void CheckDiceNumberConditions();
  void ParticleDiceAnimation();
  void DisableEnablePlayerPinsOrDice(bool tappable) const { Dice.SetCollider(tappable); }

  PinContainerHandller& container_;
  PinMovement& mover_;
  const Ref<MatchRunner>& runner_;
  const Object ParticlesOnSix = Find("ParticlesOnSix");
  RoutineHandle roll_;
  RoutineHandle particles_;
};

}  // namespace tavlora
