/*
 * Judges the gold after a match by setting each account against the 2500 it is expected to open
 * with. The ledger is checked first, then how many players gained, then how the pot was split, and
 * last whether each phone's outcome fits its user's balance. The first broken rule throws and ends
 * the check.
 */
#include "soak/gold_check.h"

#include <algorithm>

#include "core/constants.h"
#include "rules/pot.h"

namespace tavlora::soak {
namespace {

using server::backend::Gold;

constexpr Gold kOpeningGold = 2500;

void Expect(bool holds, const std::string& complaint) {
  if (!holds) throw testing::PhoneFailure(complaint);
}

// Whoever staked has won or lost, so the winners' gains tell how the pot was shared.
void CheckShares(const testing::TestServer& server, const std::deque<Player>& players) {
  const Gold bet = Constants::MinimumBetAmount;
  std::vector<Gold> gains;
  int stakers = 0;
  for (const Player& player : players) {
    const Gold gain = server.GoldOf(player.user) - kOpeningGold;
    stakers += gain != 0;
    // A winner's balance rises by its share less its own stake, so adding the bet gives the share
    // back.
    if (gain > 0) gains.push_back(gain + bet);
  }
  std::vector<Gold> shares =
      rules::Shares(rules::Pot(bet, stakers), static_cast<int>(gains.size()));
  // Players come in seat order and shares in an order of their own, so both are sorted and
  // compared as plain amounts.
  std::ranges::sort(gains);
  std::ranges::sort(shares);
  Expect(gains == shares, "the pot was not shared evenly among the winners");
}

void CheckLedger(const server::backend::Audit& audit, int players) {
  for (const std::string& fault : audit.faults) throw testing::PhoneFailure(fault);
  Expect(audit.on_tables == 0, "gold is left on the table");
  // Four players must hold 10000 between them, whoever won.
  Expect(audit.in_accounts == players * kOpeningGold, "gold was made or lost");
}

}  // namespace

void CheckGold(const Plan& plan, const testing::TestServer& server,
               const std::deque<Player>& players, bool may_be_refunded, Tally& tally) {
  CheckLedger(server.Audit(), plan.players);
  int gainers = 0;
  for (const Player& player : players) gainers += server.GoldOf(player.user) > kOpeningGold;
  // The host plays on for a dead phone, which may win and then cannot claim.
  const bool may_be_unclaimed =
      plan.kind == Kind::kPeer &&
      std::ranges::count(players, Player::Stage::kGone, &Player::stage) > 0;
  Expect(gainers > 0 || may_be_refunded || may_be_unclaimed, "nobody got the pot");
  Expect(gainers <= (plan.table == testing::TableKind::Team ? 2 : 1), "too many got the pot");
  tally.refunds += gainers == 0;
  if (gainers > 0) CheckShares(server, players);

  for (const Player& player : players) {
    const Gold gain = server.GoldOf(player.user) - kOpeningGold;
    const std::string has = " and has gained " + std::to_string(gain);
    // With no gainers a gain can be zero or negative here, so this catches a stake that did not
    // come back.
    Expect(gainers > 0 || gain == 0, player.name + " was at a table with no winner" + has);
    Expect(player.stage != Player::Stage::kWon || gain > 0, player.name + " saw a win" + has);
    // Zero passes for a loss, since a returned stake leaves the balance level, but not for a win.
    Expect(player.stage != Player::Stage::kLost || gain <= 0, player.name + " saw a loss" + has);
    Expect(player.stage != Player::Stage::kGone || plan.faults, player.name + " saw no result");
  }
}

}  // namespace tavlora::soak
