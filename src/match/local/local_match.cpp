#include "match/local/local_match.h"

#include "core/constants.h"
#include "match/local/local_seating.h"
#include "platform/device/settings_store.h"
#include "platform/engine/random.h"

namespace tavlora {
namespace {

constexpr double kHandOverSeconds = 0.5;

}  // namespace

LocalMatch::LocalMatch(Object canvas, GameController& game)
    : Component(std::move(canvas)), game_(game) {
  view_.RunBy(*this, *this);
}

void LocalMatch::Start() {
  SetUp(SeatLocalPlayers(game_));
  turn_ = rules::FirstTurn(board_);
  game_.AssignPlayerTurn(turn_.seat);
}

void LocalMatch::SetUp(const rules::Board& board) {
  board_ = board;
  view_.SetState(board_);
}

void LocalMatch::RollRequested(rules::Seat seat) {
  if (seat != turn_.seat || turn_.step != rules::Step::Roll) return;
  rules::Roll(board_, turn_, rules::DrawnNumber(board_, turn_, Random::Die()));
  view_.ShowRoll(turn_.die, rules::MovablePins(board_, turn_));
}

void LocalMatch::RollShown(rules::Seat, int, bool) {
  if (turn_.step == rules::Step::Done) Run(HandOver());
}

void LocalMatch::PinChosen(rules::PinId pin) {
  if (pin.seat != turn_.seat) return;
  const std::optional<rules::Move> move = rules::PlanMove(board_, turn_, pin.pin);
  if (!move) return;
  if (move->from != rules::kYard) {
    const Utility::ColorIndex color = game_.gamePlayers[move->seat]->ColorIndex();
    SettingsStore::SetString(Constants::KEY_COLOR, Utility::ColorName(color));
  }
  const rules::Outcome outcome = rules::Choose(board_, turn_, pin.pin).value();
  view_.PlayMove(*move, outcome, board_);
}

void LocalMatch::MoveEnded(const rules::Move& move, const rules::Outcome&) {
  results_.CheckWinner(board_, move.seat);
  Run(HandOver());
}

Routine LocalMatch::HandOver() {
  game_.StopBlinking();
  co_await Seconds(kHandOverSeconds);
  const std::optional<rules::Turn> next = rules::NextTurn(board_, turn_);
  if (!next) co_return;
  if (!turn_.again) TurnDisplay::Vibrate();
  turn_ = *next;
  game_.AssignPlayerTurn(turn_.seat);
}

}  // namespace tavlora
