#include "match/local/local_results.h"

#include "match/seats/team_name.h"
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
  if (board.teams) {
    return game_.Results().ShowTeamResult(TeamName(rules::TeamOf(seat)) + " wins!",
                                          rules::TeamOf(seat));
  }
  // Every seat, in the order they came home; the one still racing comes last.
  const auto playing = [&board](rules::Seat other) { return board.seats[other].playing; };
  game_.Results().ShowRanks(ThenTheRest(home_, playing), /*own=*/std::nullopt, /*gold=*/"");
}

}  // namespace tavlora
