#include "peermatch/play/match_end.h"

#include <algorithm>

#include "core/constants.h"
#include "peermatch/peer_events.h"
#include "rules/pot.h"
#include "rules/standing.h"

namespace tavlora::peer {

MatchEnd::MatchEnd(const GameBoardSetup& setup, const Seating& seating, Purse& purse)
    : setup_(setup), seating_(seating), purse_(purse) {
  purse.Paid.Connect(*this, [this] { SetPlayerWinningAmount(); });
  purse.ClaimDelayed.Connect(*this, [this](const std::string& message) {
    if (!message.empty()) setup_.ShowMessagePopup(message);
  });
}

void MatchEnd::Follow(const Progress& progress) {
  TellHomeBeforePartner(progress.board);
  if (progress.IsWinner(kOwnSeat)) purse_.ClaimPot();
  if (!progress.IsOver()) return;
  final_ = progress;
  if (purse_.IsClaiming()) return setup_.ShowLoader();
  SetPlayerWinningAmount();
}

// A team wins only once both partners are home; until then the one at home is told so.
void MatchEnd::TellHomeBeforePartner(const rules::Board& board) {
  if (told_home_ || !rules::IsHomeBeforePartner(board, kOwnSeat)) return;
  told_home_ = true;
  setup_.game().Results().ShowHome(setup_.PlayerAt(kOwnSeat), rules::CountFinished(board));
}

// Every phone knows the result from its own log, so the winner's event only passes the totals on.
void MatchEnd::SetPlayerWinningAmount() const {
  if (!final_) return;
  if (purse_.Winnings()) PeerEvents::RaiseEventSendWinnerUserData(*purse_.Winnings());
  setup_.game().Results().SetFestive(final_->IsWinner(kOwnSeat));
  seating_.teams ? ShowTeams() : ShowRanks();
}

// Those who left come last.
void MatchEnd::ShowRanks() const {
  std::vector<rules::Seat> order = final_->PlayerWinnerList;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (seating_.IsTaken(seat) && std::ranges::count(order, seat) == 0) order.push_back(seat);
  }
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : order) {
    rows.push_back(ResultRow::Of(setup_.PlayerAt(seat), static_cast<int>(rows.size()) + 1));
  }
  const std::string headline = order[0] == kOwnSeat ? "You win!" : rows[0].name + " wins!";
  setup_.game().Results().ShowRanks(headline, rows,
                                    purse_.Winnings() ? purse_.Winnings()->Gold.str() : "");
}

void MatchEnd::ShowTeams() const {
  const bool won = final_->IsWinner(kOwnSeat) || final_->IsWinner(rules::Partner(kOwnSeat));
  const int own = rules::TeamOf(kOwnSeat);
  const std::vector<rules::Seat> winners = rules::Winners(final_->board);
  const std::vector<rules::Coins> shares =
      rules::Shares(Constants::UserWinningAmount, static_cast<int>(winners.size()));
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : rules::SeatsByTeam(won ? own : 1 - own)) {
    const auto winner = std::ranges::find(winners, seat);
    const rules::Coins coins = winner == winners.end() ? 0 : shares[winner - winners.begin()];
    rows.push_back(ResultRow::Of(setup_.PlayerAt(seat), rows.size() < 2 ? 1 : 2, coins));
  }
  setup_.game().Results().ShowTeamResult(won ? "Your team wins!" : "The other team wins", rows);
}

}  // namespace tavlora::peer
