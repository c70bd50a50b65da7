/*
 * Seats the players, then plays turn by turn through callbacks: RollRequested draws a number,
 * RollShown follows once it has been displayed, PinChosen applies a move and MoveEnded follows its
 * display. The rules functions change board_ and turn_ first, and the view is then given the
 * result to play out. HandOver closes the circle by passing the die to the next turn.
 */
#include "match/local/local_match.h"

#include <algorithm>

#include "core/constants.h"
#include "core/preferences.h"
#include "match/seats/team_name.h"
#include "platform/device/settings_store.h"
#include "platform/engine/random.h"
#include "rules/board.h"

namespace tavlora {
namespace {

constexpr double kHandOverSeconds = 0.5;

// Each launch stores the count anew.
int TakePlayerCount() {
  // Reading uses the count up, so call this once per launch. A count that the rules do not allow
  // becomes the fewest players.
  const int players = SettingsStore::GetInt(Constants::KEY_PLAYERS);
  SettingsStore::Delete(Constants::KEY_PLAYERS);
  return rules::IsPlayerCount(players) ? players : rules::kFewestPlayers;
}

// The set-up's lists are keyed by row, in any order.
template <class Value>
Value ValueOfRow(const std::vector<std::pair<int, Value>>& list, int row, Value otherwise) {
  // The first entry for a row wins if there are two; a row without one takes `otherwise`.
  const auto entry = std::ranges::find(list, row, &std::pair<int, Value>::first);
  return entry == list.end() ? otherwise : entry->second;
}

rules::Board PinEnableDisableByMode(GameController& game, int players) {
  const rules::Board empty = GameController::EmptyBoard();
  // Teams need both the launch setting and a player count that allows them.
  const rules::Board board =
      rules::NewBoard(empty.variant, players, empty.teams && rules::AllowsTeams(players));
  for (const auto& player : game.gamePlayers) {
    player->object().SetActive(board.seats[player->seat()].playing);
    if (board.teams) player->SetTeam(TeamName(rules::TeamOf(player->seat())));
  }
  return board;
}

// Seats the players with the names and colours that the set-up popup showed, and gives their new
// board.
rules::Board SeatLocalPlayers(GameController& game) {
  const int players = TakePlayerCount();
  // The set-up lists its players in the order of their coming, then the empty seats.
  const std::vector<rules::Seat> rows =
      ThenTheRest(rules::TableSeats(players), [](rules::Seat) { return true; });
  std::vector<ModelSocialProfile::PlayerdataOffline> records;
  for (int row = 0; row < rules::kSeats; ++row) {
    const int color = ValueOfRow(Utility::GetPlayerSeletedColorList(), row, row);
    // With two players, rows 0 and 1 become records, and rows from 2 up only colour their quarter.
    // A row with no chosen colour uses its own number, so row 2 gets colour 2.
    if (row < players) {
      records.push_back(
          {ValueOfRow(Utility::GetPlayerNameList(), row, Utility::DefaultPlayerName(row)), color,
           rows[row]});
      continue;
    }
    // An empty seat shows nobody; only its quarter of the board takes the colour.
    PlayerController& empty = *game.gamePlayers[rows[row]];
    // A number that ParseColor rejects leaves the seat its present colour.
    empty.SetColorIndex(Utility::ParseColor(std::to_string(color)).value_or(empty.ColorIndex()));
  }
  game.SetPlayerDataForOfflineMode(records);
  return PinEnableDisableByMode(game, players);
}

}  // namespace

LocalMatch::LocalMatch(Object canvas, GameController& game)
    : Component(std::move(canvas)), game_(game) {
  view_.RunBy(*this, *this);
}

void LocalMatch::Start() {
  // The board must be in place before FirstTurn reads it.
  SetUp(SeatLocalPlayers(game_));
  turn_ = rules::FirstTurn(board_);
  game_.AssignPlayerTurn(turn_.seat);
}

void LocalMatch::SetUp(const rules::Board& board) {
  board_ = board;
  view_.SetState(board_);
}

void LocalMatch::RollRequested(rules::Seat seat) {
  // Drops taps for a seat out of turn, and further taps once the step has moved past rolling.
  if (seat != turn_.seat || turn_.step != rules::Step::Roll) return;
  rules::Roll(board_, turn_, rules::ShownNumber(board_, turn_, Random::Die()));
  view_.ShowRoll(turn_.die, rules::MovablePins(board_, turn_));
}

void LocalMatch::RollShown(rules::Seat, int, bool) {
  // A roll that already ends the turn brings no move, so MoveEnded will not hand over. In other
  // cases the hand-over waits for it.
  if (turn_.step == rules::Step::Done) Run(HandOver());
}

void LocalMatch::PinChosen(rules::PinId pin) {
  if (pin.seat != turn_.seat) return;
  // Planned before Choose applies the move, because the plan needs the board as it stood. An empty
  // plan means that this pin cannot move, and the tap is ignored.
  const std::optional<rules::Move> move = rules::PlanMove(board_, turn_, pin.pin);
  if (!move) return;
  if (move->from != rules::kYard) {
    const Utility::ColorIndex color = game_.gamePlayers[move->seat]->ColorIndex();
    Preferences::SetMovingColor(Utility::ColorName(color));
  }
  // value() relies on PlanMove having accepted this same pin just above.
  const rules::Outcome outcome = rules::Choose(board_, turn_, pin.pin).value();
  view_.PlayMove(*move, outcome, board_);
}

void LocalMatch::MoveEnded(const rules::Move& move, const rules::Outcome&) {
  // board_ has held this move since PinChosen, so the check sees the pin at its new place.
  results_.CheckWinner(board_, move.seat);
  Run(HandOver());
}

Routine LocalMatch::HandOver() {
  game_.StopBlinking();
  co_await Seconds(kHandOverSeconds);
  const std::optional<rules::Turn> next = rules::NextTurn(board_, turn_);
  // Without a next turn nothing is assigned, and the blinking stays off.
  if (!next) co_return;
  // Must read the old turn before it is replaced: a seat that goes again gets no vibration.
  if (!turn_.again) TurnDisplay::Vibrate();
  turn_ = *next;
  game_.AssignPlayerTurn(turn_.seat);
}

}  // namespace tavlora
