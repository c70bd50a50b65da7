#include "match/local/local_results.h"

#include "match/local/local_seating.h"
#include "rules/standing.h"

namespace tavlora {

// A finished seat never moves again, so its popup shows once.
void LocalResults::CheckWinner(const rules::Board& board, rules::Seat seat) {
  game_.Board().CheckWinner(seat);
  if (rules::HasFinished(board, seat)) SeatFinished(board, seat);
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
