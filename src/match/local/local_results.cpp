#include "match/local/local_results.h"

#include "core/constants.h"
#include "match/local/local_seating.h"
#include "platform/device/settings_store.h"
#include "rules/standing.h"

namespace tavlora {

// A finished seat never moves again, so its popup shows once.
void LocalResults::CheckWinner(rules::Seat seat) {
  const rules::Board board = game_.Board().State();
  SettingsStore::SetInt(Constants::KEY_TEAM_UP_PIN_COUNT,
                        CheckWinningStatus(board.teams ? rules::Partner(seat) : seat));
  if (game_.Board().Pins().IsContaineralreadyWins(seat)) SeatFinished(board, seat);
}

int LocalResults::CheckWinningStatus(rules::Seat seat) const {
  return rules::CountPinsAt(game_.Board().State().seats[seat], rules::kHome);
}

void LocalResults::SeatFinished(const rules::Board& board, rules::Seat seat) {
  const PlayerController& player = *game_.gamePlayers[seat];
  player.ShowRank(++finished_);
  if (board.teams && rules::IsOver(board)) {
    ShowTeamResult(seat);
  } else {
    game_.Results().ShowLocalWin(player, finished_, /*play_on=*/!rules::IsOver(board));
  }
}

void LocalResults::ShowTeamResult(rules::Seat winner) const {
  std::vector<ResultRow> rows;
  for (const int rank : {1, 2}) {
    const rules::Seat first = (winner + rank - 1) % 2;
    for (const rules::Seat seat : {first, rules::Partner(first)}) {
      rows.push_back(ResultRow::Of(*game_.gamePlayers[seat], rank));
    }
  }
  game_.Results().ShowTeamResult(TeamName(winner) + " wins!", rows);
}

}  // namespace tavlora
