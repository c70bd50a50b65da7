#pragma once

#include <array>
#include <optional>

#include "board/board_pins.h"
#include "board/dice_controller.h"
#include "board/match_runner.h"
#include "board/pin_movement.h"
#include "platform/engine/signal.h"

namespace tavlora {

// The pins and dice of the game scene, as the runner of the match commands them. A turn goes
// BeginTurn, ShowRoll, PlayMove; in between, the board reports to the runner. Seats are seat
// indexes.
class GameBoard : public Component {
 public:
  explicit GameBoard(Object canvas);

  void RunBy(MatchRunner& runner, const Scope& owner) { runner_ = {runner, owner}; }

  // The board last given; during a move, the one before it.
  const rules::Board& State() const { return pins_.State(); }
  // Where a pin is drawn: while it walks, on the cell that it is hopping to.
  rules::PathIndex DrawnAt(rules::PinId id) const { return pins_[id].CurrentBoardIndex; }
  // Shows that board at once. A roll or move under way ends unreported, and no pin stays marked.
  void SetState(const rules::Board& board);
  // These put a seat's pins in their yard or take them off, and leave the others as they are.
  void AddSeat(rules::Seat seat);
  void RemoveSeat(rules::Seat seat);
  // No roll, move or walk back is on screen.
  bool AtRest() const { return !(Current() && Current()->IsRolling()) && !mover_.IsMoving(); }

  // Hands the seat its die.
  void BeginTurn(rules::Seat seat);
  // Nothing can be tapped any more. The die stays on show.
  void EndTurn();
  // Tumbles the die, then marks the pins that the roll lets move. False, and nothing happens,
  // without a seat on turn, for a number that no die has, or while a roll is on screen.
  bool ShowRoll(int die, std::vector<rules::PinNumber> movable);
  // Takes up a turn whose roll is over: shows the number and marks the pins.
  void MarkMovablePins(int die, const std::vector<rules::PinNumber>& movable);
  // Walks a move of the seat on turn to the board after it. False, and nothing happens, unless
  // that seat is on turn.
  bool PlayMove(const rules::Move& move, const rules::Outcome& outcome, const rules::Board& after);
  void CheckWinner(rules::Seat seat) const { mover_.CheckWinner(seat); }

  std::optional<rules::Seat> SeatOnTurn() const;
  // Of the last roll; 0 ahead of the first.
  int DiceNumber() const { return Current() ? Current()->DiceNumber : 0; }
  bool ValidToRoll() const { return Current() && Current()->ValidToRoll; }
  // A tap on the die would start a roll.
  bool CanRollByTap() const { return ValidToRoll() && runner_->AcceptsTapsFor(*SeatOnTurn()); }
  int NumberOfMovablePins() const { return mover_.NumberOfMovablePins; }
  bool IsMarked(rules::PinId id) const;

  const BoardPins& Pins() const { return pins_; }
  BoardPins& Pins() { return pins_; }
  const Object& Quarter(rules::Seat seat) const { return GameObject_BoardContainerCells.at(seat); }
  DiceController& Die(rules::Seat seat) const { return *GameObject_Dice.at(seat); }

  // The die was tapped, whether that started a roll or not.
  Signal<> DieTapped;

 private:
  static DiceController* Current() { return DiceController::instance.get(); }

  Ref<MatchRunner> runner_;
  const std::array<Object, rules::kSeats> GameObject_BoardContainerCells =
      FindEach<Object, rules::kSeats>("GameObject_BoardContainerCells");
  BoardPins pins_;
  PinMovement& mover_;
  std::array<Ref<DiceController>, rules::kSeats> GameObject_Dice;
};

}  // namespace tavlora
