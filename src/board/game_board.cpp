/*
 * Gives the match runner one set of commands over pins, dice and pin movement. The static current
 * die decides whose turn it is, and commands that need a turn do nothing without one. Whatever is
 * still rolling is settled before a new state, roll or turn is shown.
 */
#include "board/game_board.h"

#include "board/kill1_to_enter_hnadeller.h"
#include "board/stacking.h"

namespace tavlora {

GameBoard::GameBoard(Object canvas)
    : Component(std::move(canvas)),
      pins_(Find("Board")),
      mover_(Find("Board").Add<PinMovement>(pins_, runner_)) {
  const auto dice = FindEach<Object, rules::kSeats>("GameObject_Dice");
  const Object popup = Find("PopupOpenkill1enter");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    Quarter(seat).Find("CellHome").Add<Kill1ToEnterHnadeller>(pins_, seat, popup);
    // Mover and dice get a reference to runner_, so a runner set later by RunBy reaches them all.
    GameObject_Dice[seat] =
        &dice[seat].Find("DiceObject").Add<DiceController>(seat, mover_, runner_);
    Die(seat).OnTapped = [this] { DieTapped.Emit(); };
  }
}

void GameBoard::SetState(const rules::Board& board) {
  if (Current()) Current()->StopRolling();
  // Roll and walk are stopped before the pins are placed, or they could go on to move pins of the
  // new board.
  mover_.Stop();
  pins_.SetState(board);
  stacking::ResizeAllPins(pins_);
  stacking::ResizeAllWinPins(pins_);
}

void GameBoard::AddSeat(rules::Seat seat) {
  // A seat that already plays is left alone, as a fresh state would send its pins back to the
  // yard.
  if (!State().seats[seat].playing) pins_.SetSeat(seat, {.playing = true});
}

void GameBoard::RemoveSeat(rules::Seat seat) {
  if (SeatOnTurn() == seat) {
    EndTurn();
    Die(seat).HideDice();
  }
  pins_.SetSeat(seat, {});
  stacking::ResizeAllPins(pins_);
}

std::optional<rules::Seat> GameBoard::SeatOnTurn() const {
  return Current() ? std::optional(Current()->PlayerOnTurn) : std::nullopt;
}

void GameBoard::BeginTurn(rules::Seat seat) {
  // Has to come before Offer, which makes another die the current one.
  EndTurn();
  Die(seat).Offer();
}

void GameBoard::EndTurn() {
  if (!Current()) return;
  Current()->StopRolling();
  // The die itself stays current, so SeatOnTurn still names the seat and PlayMove still accepts
  // its move.
  Current()->ValidToRoll = false;
  Current()->DisableAnimationOnSix();
  mover_.DisableRoundAnimationFromPins();
}

bool GameBoard::ShowRoll(int die, std::vector<rules::PinNumber> movable) {
  if (!Current() || !rules::IsDieNumber(die) || Current()->IsRolling()) return false;
  EndTurn();
  Current()->RollAndSetDice(die, std::move(movable));
  return true;
}

void GameBoard::MarkMovablePins(int die, const std::vector<rules::PinNumber>& movable) {
  if (!Current() || !rules::IsDieNumber(die)) return;
  // Unlike ShowRoll, this cuts short a roll under way instead of refusing.
  EndTurn();
  Current()->SetDiceNumber(die);
  mover_.FindMovablePins(Current()->PlayerOnTurn, movable);
  mover_.SelectLoneMarkedPin();
}

bool GameBoard::IsMarked(rules::PinId id) const {
  // The ranges are tested first, because the pin lookup throws on a bad index.
  return rules::IsSeat(id.seat) && rules::IsPinNumber(id.pin) && pins_[id].IsMarked();
}

bool GameBoard::PlayMove(const rules::Move& move, const rules::Outcome& outcome,
                         const rules::Board& after) {
  // With no seat on turn the optional is empty and differs from every seat, so the move is
  // refused.
  if (SeatOnTurn() != move.seat) return false;
  mover_.OnPinClick(move, outcome, after);
  return true;
}

}  // namespace tavlora
