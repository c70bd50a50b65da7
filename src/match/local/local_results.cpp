#include "match/local/local_results.h"

#include <algorithm>

#include "rules/standing.h"

namespace tavlora {

// A finished seat never moves again, so its popup shows once. A seat of a team is not the winner
// until its partner is home too.
void LocalResults::CheckWinner(const rules::Board& board, rules::Seat seat) {
  game_.Board().CheckWinner(seat);
  if (!rules::HasFinished(board, seat)) return;
  home_.push_back(seat);
  const int rank = static_cast<int>(home_.size());
  const PlayerController& player = *game_.gamePlayers[seat];
  player.ShowRank(rank);
  if (!rules::IsOver(board)) {
    board.teams ? game_.Results().ShowHome(player, rank)
                : game_.Results().ShowLocalWin(player, rank, /*play_on=*/true);
    return;
  }
  game_.Results().SetFestive(true);
  board.teams ? ShowTeamResult(seat) : ShowRanks(board);
}

// Every seat, in the order they came home; the one still racing comes last.
void LocalResults::ShowRanks(const rules::Board& board) const {
  std::vector<rules::Seat> order = home_;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (board.seats[seat].playing && std::ranges::count(order, seat) == 0) order.push_back(seat);
  }
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : order) {
    rows.push_back(ResultRow::Of(*game_.gamePlayers[seat], static_cast<int>(rows.size()) + 1));
  }
  game_.Results().ShowRanks(rows.front().name + " wins!", rows, /*gold=*/"");
}

void LocalResults::ShowTeamResult(rules::Seat winner) const {
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : rules::SeatsByTeam(rules::TeamOf(winner))) {
    rows.push_back(ResultRow::Of(*game_.gamePlayers[seat], rows.size() < 2 ? 1 : 2));
  }
  game_.Results().ShowTeamResult(TeamName(winner) + " wins!", rows);
}

std::string TeamName(rules::Seat seat) { return rules::TeamOf(seat) == 0 ? "Team A" : "Team B"; }

}  // namespace tavlora
