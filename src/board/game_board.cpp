#include "board/game_board.h"

#include "board/kill1_to_enter_hnadeller.h"
#include "board/stacking.h"
#include "core/game_sound_manger.h"
#include "platform/engine/random.h"
#include "rules/roll.h"

namespace tavlora {

GameBoard::GameBoard(Object canvas)
    : Component(std::move(canvas)),
      pins_(Find("Board")),
      mover_(Find("Board").Add<PinMovement>(pins_, runner_)) {
  const auto dice = FindEach<Object, rules::kSeats>("DiceObject");
  const Object popup = Find("PopupOpenkill1enter");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    quarters_[seat].Find("CellHome").Add<Kill1ToEnterHnadeller>(pins_, seat, popup);
    dice_[seat] = &dice[seat].Add<DiceController>();
    dice_[seat]->OnTapped = [this] {
      DieTapped.Emit();
      if (CanRollByTap()) CheckToRollDice();
    };
  }
}

void GameBoard::SetState(const rules::Board& board) {
  StopRoll();
  mover_.Stop();
  pins_.SetState(board);
  stacking::ResizeAllPins(pins_);
  stacking::ResizeAllWinPins(pins_);
}

void GameBoard::SetSeatMaterial(rules::Seat seat, const std::string& colour) const {
  Quarter(seat).SetMaterial(colour);
  Quarter(seat).Find("CellHome").SetMaterial(colour + "Cell");
  pins_.Container(seat).object().SetMaterial(colour);
  Die(seat).Dice.SetMaterial(colour);
}

void GameBoard::AddSeat(rules::Seat seat) {
  PinContainerHandller& container = pins_.Container(seat);
  if (!container.State().playing) container.SetState({.playing = true});
}

void GameBoard::RemoveSeat(rules::Seat seat) {
  if (turn_ == seat) {
    EndTurn();
    Die(seat).HideDice();
  }
  pins_.Container(seat).SetState({});
  stacking::ResizeAllPins(pins_);
}

void GameBoard::BeginTurn(rules::Seat seat) {
  EndTurn();
  if (turn_ && turn_ != seat) Die(*turn_).HideDice();
  turn_ = seat;
  Die(seat).Offer();
  valid_to_roll_ = true;
}

void GameBoard::EndTurn() {
  StopRoll();
  valid_to_roll_ = false;
  mover_.DisableRoundAnimationFromPins();
  if (turn_) Die(*turn_).DisableAnimationOnSix();
}

void GameBoard::CheckToRollDice() {
  if (std::exchange(valid_to_roll_, false)) runner_->RollRequested(*turn_);
}

int GameBoard::GetDiceNumber() {
  PinContainerHandller& container = pins_.Container(turn_.value());
  rules::SeatState seat = container.State();
  const int die = rules::ApplyForcedSix(seat, Random::Die());
  container.GetPlayerTurnCount = seat.misses;
  return die;
}

bool GameBoard::ShowRoll(int die) {
  if (!turn_ || !rules::IsDieNumber(die) || roll_.IsRunning()) return false;
  EndTurn();
  die_ = die;
  roll_ = Run(Roll());
  return true;
}

Routine GameBoard::Roll() {
  co_await Die(*turn_).RollDice(die_);
  // The runner may answer at once, and must find the die at rest.
  roll_ = {};
  CheckDiceNumberConditions();
}

void GameBoard::StopRoll() {
  if (roll_.IsRunning()) Die(*turn_).SetDiceNumber(die_);
  roll_.Stop();
}

void GameBoard::CheckDiceNumberConditions() {
  const rules::Seat seat = *turn_;
  if (die_ == rules::kSix) GameSoundManger::instance->Got6OnDice.Play();
  rules::SeatState state = pins_.Container(seat).State();
  const bool counts = rules::CountRoll(state, die_);
  pins_.Container(seat).GetPlayerSixCount = state.sixes;
  const bool can_move = counts && mover_.FindMovablePins(seat, die_) > 0;
  if (can_move && die_ == rules::kSix) Die(seat).ParticleDiceAnimation();
  runner_->RollShown(seat, die_, !can_move);
  mover_.SelectLoneMarkedPin();
}

void GameBoard::MarkMovablePins(int die) {
  if (!turn_ || !rules::IsDieNumber(die)) return;
  EndTurn();
  die_ = die;
  Die(*turn_).SetDiceNumber(die);
  mover_.FindMovablePins(*turn_, die);
  mover_.SelectLoneMarkedPin();
}

bool GameBoard::IsMarked(rules::PinId id) const {
  return rules::IsSeat(id.seat) && rules::IsPinNumber(id.pin) && pins_[id].IsMarked();
}

void GameBoard::SetSelectedPin(rules::PinNumber pin) {
  if (turn_ && IsMarked({*turn_, pin})) mover_.SetSelectedPin({*turn_, pin});
}

bool GameBoard::PlayMove(rules::PinNumber pin) {
  if (!turn_ || !IsMarked({*turn_, pin})) return false;
  const auto move = rules::PlanMove(State(), {*turn_, pin}, die_);
  if (move) mover_.OnPinClick(*move);
  return move.has_value();
}

}  // namespace tavlora
