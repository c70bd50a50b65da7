#include "match/local/local_match.h"

#include "core/constants.h"
#include "match/local/local_seating.h"
#include "platform/device/settings_store.h"
#include "rules/standing.h"

namespace tavlora {
namespace {

constexpr double kHandOverSeconds = 0.5;

}  // namespace

LocalMatch::LocalMatch(Object canvas, GameController& game)
    : Component(std::move(canvas)), game_(game) {
  board_.RunBy(*this, *this);
}

void LocalMatch::Start() {
  SeatLocalPlayers(game_);
  TurnIndicator(/*same_seat=*/true);
}

void LocalMatch::RollRequested(rules::Seat) { board_.ShowRoll(board_.GetDiceNumber()); }

void LocalMatch::RollShown(rules::Seat, int, bool ends_turn) {
  if (ends_turn) Run(AssignNextTurn(/*extra_turn=*/false));
}

void LocalMatch::PinChosen(const rules::Move& move) {
  if (move.from != rules::kYard) {
    const Utility::ColorIndex color = game_.gamePlayers[move.seat]->ColorIndex();
    SettingsStore::SetString(Constants::KEY_COLOR, Utility::ColorName(color));
  }
  board_.PlayMove(move.pins.front());
}

void LocalMatch::MoveEnded(const rules::Move& move, const rules::Outcome& outcome) {
  results_.CheckWinner(move.seat);
  Run(AssignNextTurn(outcome.extra_turn));
}

Routine LocalMatch::AssignNextTurn(bool extra_turn) {
  game_.StopBlinking();
  co_await Seconds(kHandOverSeconds);
  TurnIndicator(extra_turn);
}

void LocalMatch::TurnIndicator(bool same_seat) {
  if (same_seat || Turn()) game_.AssignPlayerTurn(PlayerTurnIndex);
}

// Moves on to the next seat; false when the game is over.
bool LocalMatch::Turn() {
  const rules::Board board = board_.State();
  const auto finished =
      board.teams ? rules::FinishedSeats::StillRoll : rules::FinishedSeats::Skipped;
  const auto next = rules::NextSeat(board, PlayerTurnIndex, finished);
  if (!next) return false;
  PlayerTurnIndex = *next;
  TurnDisplay::Vibrate();
  return true;
}

}  // namespace tavlora
