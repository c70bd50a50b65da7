#include "peermatch/play/match_end.h"

#include "core/constants.h"
#include "peermatch/peer_events.h"
#include "rules/pot.h"
#include "rules/standing.h"

namespace tavlora::peer {
namespace {

// What a loser has lost.
std::string Stake() { return std::to_string(Constants::UserBetAmount); }

}  // namespace

MatchEnd::MatchEnd(const GameBoardSetup& setup, const Seating& seating, Purse& purse)
    : setup_(setup), seating_(seating), purse_(purse) {
  purse.Paid.Connect(*this, [this] { SetPlayerWinningAmount(); });
  purse.ClaimDelayed.Connect(*this, [this](const std::string& message) {
    if (!message.empty()) setup_.ShowMessagePopup(message);
  });
}

void MatchEnd::Follow(const Progress& progress) {
  // A team wins only once both partners are home; until then the one at home is told so.
  if (!told_home_ && rules::IsHomeBeforePartner(progress.board, kOwnSeat)) {
    told_home_ = true;
    setup_.game().Results().ShowHome(setup_.PlayerAt(kOwnSeat),
                                     rules::CountFinished(progress.board));
  }
  if (progress.IsWinner(kOwnSeat)) purse_.ClaimPot();
  if (!progress.IsOver()) return;
  final_ = progress;
  if (purse_.IsClaiming()) return setup_.ShowLoader();
  SetPlayerWinningAmount();
}

// Every phone knows the result from its own log, so the winner's event only passes the totals on.
void MatchEnd::SetPlayerWinningAmount() const {
  if (!final_) return;
  if (purse_.Winnings()) PeerEvents::RaiseEventSendWinnerUserData(*purse_.Winnings());
  setup_.game().Results().SetFestive(final_->IsWinner(kOwnSeat));
  if (seating_.teams) return ShowTeams();
  // Those who left come last.
  const auto seated = [this](rules::Seat seat) { return seating_.IsTaken(seat); };
  setup_.game().Results().ShowRanks(ThenTheRest(final_->PlayerWinnerList, seated), kOwnSeat,
                                    purse_.Winnings() ? purse_.Winnings()->Gold.str() : "",
                                    final_->IsWinner(kOwnSeat) ? "" : Stake());
}

void MatchEnd::ShowTeams() const {
  const bool won = final_->IsWinner(kOwnSeat) || final_->IsWinner(rules::Partner(kOwnSeat));
  const int own = rules::TeamOf(kOwnSeat);
  const std::vector<rules::Seat> winners = rules::Winners(final_->board);
  const std::vector<rules::Coins> shares =
      rules::Shares(Constants::UserWinningAmount, static_cast<int>(winners.size()));
  std::array<rules::Coins, rules::kSeats> coins{};
  for (std::size_t i = 0; i < winners.size(); ++i) coins[winners[i]] = shares[i];
  setup_.game().Results().ShowTeamResult(won ? "Your team wins!" : "The other team wins",
                                         won ? own : 1 - own, coins, won ? "" : Stake());
}

}  // namespace tavlora::peer
