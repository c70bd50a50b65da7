#pragma once

#include "board/board_pins.h"
#include "board/match_runner.h"

namespace tavlora {

// From the marking of the movable pins, through the choice of one, to the end of its move.
class PinMovement : public Component {
 public:
  PinMovement(Object object, BoardPins& pins, const Ref<MatchRunner>& runner);

  // Marks the pins that the number can move, and counts them.
  void FindMovablePins(rules::Seat seat, const std::vector<rules::PinNumber>& movable);
  // A lone marked pin needs no tap.
  void SelectLoneMarkedPin();
  // Tells the runner of a marked pin's move, once a roll.
  void SetSelectedPin(const PinHandeller& SelectedPin);
  void DisableRoundAnimationFromPins();
  void OffAllPinsCollider();

  // Walks a move to the board that it leads to.
  void OnPinClick(const rules::Move& move, const rules::Outcome& outcome,
                  const rules::Board& after);
  bool IsMoving() const { return walking_ || walks_back_ > 0; }
  // Stores how many pins the seat has at home; in a team game, its partner.
  void CheckWinner(rules::Seat seat) const;
  int CheckWinningStatus(rules::Seat playerTurnIndex) const;
  Routine PlayWinPartical();
  // Leaves every pin where it happens to be.
  void Stop();

  // Of the last search.
  int NumberOfMovablePins = 0;

 private:
  Routine Walk(rules::Move move, rules::Outcome outcome, rules::Board after);
  void PinMoveDone(const rules::Move& move, const rules::Outcome& outcome);
  void GetMatchedPinsOnSameBoardCell(const rules::Move& move, const rules::Outcome& outcome);
  Routine PinBite(rules::Move move, rules::Outcome outcome);

  BoardPins& pins_;
  const Ref<MatchRunner>& runner_;
  const Object WinPartical = Find("WinPartical");
  bool walking_ = false;
  int walks_back_ = 0;
};

}  // namespace tavlora
