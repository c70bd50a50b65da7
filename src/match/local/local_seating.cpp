/*
 * Builds the start of a local game from the launch settings. The player count comes first, because
 * it fixes which set-up row belongs to which seat; names and colours are then looked up by that
 * row. Once the records are handed to the game, the new board decides which seats are active and
 * whether they show a team name.
 */
#include "match/local/local_seating.h"

#include <algorithm>

#include "core/constants.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

// Each launch stores the count anew.
int TakePlayerCount() {
  // The key is deleted after reading, so call this once per launch. A count other than 3 or 4,
  // such as 0 or 7, becomes 2.
  const int players = SettingsStore::GetInt(Constants::KEY_PLAYERS);
  SettingsStore::Delete(Constants::KEY_PLAYERS);
  return players == 3 || players == 4 ? players : 2;
}

// The set-up lists its players in the order of their coming, then the empty seats.
int SetUpRowOf(rules::Seat seat, int players) {
  // If TableSeats gave 0 and 2 for two players at four seats, the order would become 0, 2, 1, 3,
  // and seat 1 would have row 2.
  std::vector<rules::Seat> order = rules::TableSeats(players);
  for (rules::Seat empty = 0; empty < rules::kSeats; ++empty) {
    if (std::ranges::count(order, empty) == 0) order.push_back(empty);
  }
  return static_cast<int>(std::ranges::find(order, seat) - order.begin());
}

// The set-up's lists are keyed by row, in any order.
template <class Value>
Value ValueOfRow(const std::vector<std::pair<int, Value>>& list, int row, Value otherwise) {
  // A row that is listed twice yields its first entry.
  const auto entry = std::ranges::find(list, row, &std::pair<int, Value>::first);
  return entry == list.end() ? otherwise : entry->second;
}

ModelSocialProfile::PlayerdataOffline RecordOf(rules::Seat seat, int players) {
  const int row = SetUpRowOf(seat, players);
  return {ValueOfRow(Utility::GetPlayerNameList(), row, Utility::DefaultPlayerName(row)),
          ValueOfRow(Utility::GetPlayerSeletedColorList(), row, row), seat};
}

rules::Board PinEnableDisableByMode(GameController& game, int players) {
  const rules::Board empty = GameController::EmptyBoard();
  // Teams are formed only when every seat is taken, whatever the launch setting says.
  const rules::Board board =
      rules::NewBoard(empty.variant, players, empty.teams && players == rules::kSeats);
  for (const auto& player : game.gamePlayers) {
    player->object().SetActive(board.seats[player->seat()].playing);
    if (board.teams) player->TxtCountryName.Set(TeamName(player->seat()));
  }
  return board;
}

}  // namespace

rules::Board SeatLocalPlayers(GameController& game) {
  const int players = TakePlayerCount();
  std::vector<ModelSocialProfile::PlayerdataOffline> records;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    // Empty seats get a record too, with the default name and their row as colour unless the
    // set-up lists others.
    records.push_back(RecordOf(seat, players));
  }
  game.SetPlayerDataForOfflineMode(records);
  return PinEnableDisableByMode(game, players);
}

std::string TeamName(rules::Seat seat) { return rules::TeamOf(seat) == 0 ? "Team A" : "Team B"; }

}  // namespace tavlora
