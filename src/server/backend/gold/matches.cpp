/*
 * Takes stakes, pays out pots and gives gold back, with the ledger's entries as the record of who
 * staked and who won. Each call for a table finds its match by run and table id; Pay then moves
 * shares to winners and counts results, and Close returns the rest and ends the match. PayWinners
 * does both in one call, while a paid Claim leaves the match open until a refund closes it. Checks
 * can throw after gold has moved, so a caller needs a transaction around each call.
 */
#include "server/backend/gold/matches.h"

#include <algorithm>

#include "rules/pot.h"
#include "server/backend/refusal.h"

namespace tavlora::server::backend {
namespace {

constexpr char kNoStake[] = "You have no stake at this table";

std::vector<Payout> Share(Gold gold, const std::vector<UserId>& users) {
  const std::vector<rules::Coins> shares = rules::Shares(gold, static_cast<int>(users.size()));
  std::vector<Payout> payouts;
  for (std::size_t i = 0; i < shares.size(); ++i) payouts.push_back({users[i], shares[i]});
  return payouts;
}

}  // namespace

std::vector<UserId> Matches::TakeStakes(const Table& table, Time now) {
  const MatchId match = FindOrBegin(table, now);
  std::vector<UserId> short_of_gold = table.players;
  // One who has already paid is not asked for the gold again, whatever the account holds now.
  std::erase_if(short_of_gold, [&](const UserId& user) {
    return HasStaked(match, user) || accounts_.Get(user).gold >= table.bet;
  });
  // Leaves before any stake is taken here, which is what makes it the whole table or nobody.
  if (!short_of_gold.empty()) return short_of_gold;
  for (const UserId& user : table.players) TakeStake(table, user, now);
  // A phone may have paid by itself and left before the start.
  for (const UserId& user : ledger_.Stakers(match)) {
    if (!table.Seats(user)) Book(reason::kRefund, match, user, table.bet, now);
  }
  return {};
}

void Matches::TakeStake(const Table& table, const UserId& user, Time now) {
  Require(table.bet >= 0, "Invalid bet");
  // Finds the match that TakeStakes has just begun, or begins one when a phone is the first to
  // pay.
  const MatchId match = FindOrBegin(table, now);
  if (HasStaked(match, user)) return;
  // A match that has paid a winner takes no more stakes, as its pot has been shared out already.
  Require(ledger_.Winnings(match).empty(), "This game is over");
  Book(reason::kStake, match, user, -table.bet, now);
  // The ledger passes over a used key without throwing, so the stake is looked up and not assumed.
  Require(HasStaked(match, user), "This game has started without you");
}

std::vector<Payout> Matches::PayWinners(const Table& table, const std::vector<UserId>& winners,
                                        Time now) {
  const MatchId match = FindUnrefunded(table);
  // A win of 0 leaves an entry too, so a table without a bet also counts as paid and a repeat
  // skips the payment.
  if (ledger_.Winnings(match).empty()) {
    for (const Payout& share : Share(ledger_.Pot(match), winners)) Pay(match, table, share, now);
    Close(match, now);
  }
  return ledger_.Winnings(match);
}

// Whoever has given up gets nothing, and leaves the whole pot to the others. A side that staked
// alone has beaten nobody: it gets its stakes back, and no win is counted.
Gold Matches::Claim(const Table& table, const std::vector<UserId>& side, Gold asked, Time now) {
  Require(!table.refereed, "The referee pays the winner of this table");
  const UserId& user = side.front();
  Require(table.PlaysOn(user), "You have left this game");
  Require(!table.open, "This game has not started yet");
  // After a side has had its stakes back, the match counts as called off, so a second claim is
  // refused here.
  const MatchId match = FindUnrefunded(table);
  if (ledger_.Winnings(match).empty()) {
    Require(HasStaked(match, user), kNoStake);
    if (!PayClaim(match, table, side, asked, now)) return 0;
  }
  // The first claim settles who won. A partner paid by it passes and learns the amount, while a
  // claim from the other side is refused.
  Require(std::ranges::count(ledger_.Winnings(match), user, &Payout::user) > 0,
          "This game has been paid out");
  return Won(match, user);
}

// False when the side had nobody to beat and got its stakes back.
bool Matches::PayClaim(MatchId match, const Table& table, std::vector<UserId> side, Gold asked,
                       Time now) {
  // The claimer is known to have staked, so the side is never empty after this and the claimer is
  // still at its front.
  std::erase_if(side, [&](const UserId& other) { return !HasStaked(match, other); });
  // Only stakers are left in the side, so equal sizes mean that nobody outside it has staked.
  if (side.size() == ledger_.Stakers(match).size()) {
    Close(match, now);
    return false;
  }
  const std::vector<Payout> shares = Share(ledger_.Pot(match), side);
  // The claimer's limit does not touch the partners. With a pot of 400, a side of two and 150
  // asked, the claimer gets 150, the partner 200, and 50 stays in the pot until Close.
  Pay(match, table, {side.front(), std::min(asked, shares.front().amount)}, now);
  for (auto share = shares.begin() + 1; share != shares.end(); ++share) {
    Pay(match, table, *share, now);
  }
  return true;
}

Gold Matches::Refund(const Table& table, Time now) {
  // A match that is closed or was never begun gives 0, so repeated calls do no harm.
  const std::optional<Match> match = Find(table);
  return match && !match->closed ? Close(match->id, now) : 0;
}

// An open table has not begun its match, though it may have taken stakes.
Gold Matches::RefundStake(const Table& table, const UserId& user, Time now) {
  const std::optional<Match> match = Find(table);
  // Once the pot is paid, the stakes are the winners' and none goes back.
  if (!table.open || !match || match->closed || !HasStaked(match->id, user) ||
      !ledger_.Winnings(match->id).empty()) {
    return 0;
  }
  Book(reason::kRefund, match->id, user, table.bet, now);
  return table.bet;
}

Gold Matches::RefundAll(Time now) {
  const auto read_id = [](Database::Row& row) -> MatchId { return row.getColumn(0).getInt64(); };
  Gold refunded = 0;
  // There is no test of the run, so this reaches the matches that earlier runs left open.
  for (const MatchId match : database_.Rows(read_id, "SELECT id FROM matches WHERE NOT closed")) {
    refunded += Close(match, now);
  }
  return refunded;
}

// The table's match, unless that was called off.
std::optional<Matches::Match> Matches::Find(const Table& table) {
  const auto read = [](Database::Row& row) {
    return Match{row.getColumn(0).getInt64(), row.getColumn(1).getInt() != 0};
  };
  const auto last = database_.Rows(
      read,
      "SELECT id, closed FROM matches WHERE run = ? AND table_id = ? ORDER BY id DESC LIMIT 1",
      run_, static_cast<std::int64_t>(table.id));
  // A match closed without winnings was called off and is passed over, so the next stake at the
  // table begins a new one. A closed match with winnings is still returned, which lets repeats
  // find their answer.
  if (last.empty() || (last[0].closed && ledger_.Winnings(last[0].id).empty())) return std::nullopt;
  return last[0];
}

MatchId Matches::FindOrBegin(const Table& table, Time now) {
  if (const std::optional<Match> match = Find(table)) return match->id;
  // A league of 0 means that the match belongs to none, and Prize relies on that.
  return database_.Number(
      "INSERT INTO matches (run, table_id, league) VALUES (?, ?, ?) RETURNING id", run_,
      static_cast<std::int64_t>(table.id), leagues_.AtTable(table.name, now).value_or(0));
}

MatchId Matches::FindUnrefunded(const Table& table) {
  const std::optional<Match> match = Find(table);
  Require(match.has_value(), kNoStake);
  return match->id;
}

bool Matches::HasStaked(MatchId match, const UserId& user) {
  return std::ranges::count(ledger_.Stakers(match), user) > 0;
}

Gold Matches::Won(MatchId match, const UserId& user) {
  const std::vector<Payout> paid = ledger_.Winnings(match);
  const auto own = std::ranges::find(paid, user, &Payout::user);
  return own == paid.end() ? 0 : own->amount;
}

void Matches::Book(const char* reason, MatchId match, const UserId& user, Gold amount, Time now) {
  ledger_.Book({reason, Occasion(match, user), user, amount, match}, now);
}

// One who got the stake back may sit down again before the start, and stake again.
std::string Matches::Occasion(MatchId match, const UserId& user) {
  // The first stake of user 7 on match 12 has the occasion "12:7", and after one refund the next
  // has "12:7:1". With the same key twice, the second stake would be taken for a repeat and not
  // booked.
  const std::int64_t refunds = database_.Number(
      "SELECT count(*) FROM ledger WHERE match_id = ? AND account = ? AND reason = ?", match, user,
      reason::kRefund);
  return std::to_string(match) + ":" + user + (refunds ? ":" + std::to_string(refunds) : "");
}

void Matches::Pay(MatchId match, const Table& table, const Payout& win, Time now) {
  Require(HasStaked(match, win.user), kNoStake);
  leagues_.CloseEntries(now);
  // No winnings yet means that this is the first payment of the match. The test has to come before
  // the win is booked, and it counts the match once for each staker however many winners follow.
  if (ledger_.Winnings(match).empty()) {
    for (const UserId& user : ledger_.Stakers(match)) accounts_.CountMatch(user);
  }
  Book(reason::kWin, match, win.user, win.amount, now);
  accounts_.CountWin(win.user, table.kind, win.amount + Prize(match, win.user, now));
}

Gold Matches::Prize(MatchId match, const UserId& winner, Time now) {
  const LeagueId league = database_.Number("SELECT league FROM matches WHERE id = ?", match);
  return league ? leagues_.AwardPrize(league, match, winner, now) : 0;
}

// What no winner has claimed goes back to those who won nothing.
Gold Matches::Close(MatchId match, Time now) {
  // Both are read before the first refund is booked, since every refund shrinks the pot and takes
  // its receiver off the list of stakers.
  const Gold pot = ledger_.Pot(match);
  const std::vector<UserId> stakers = ledger_.Stakers(match);
  std::vector<UserId> unpaid = stakers;
  std::erase_if(unpaid, [&](const UserId& user) { return Won(match, user) > 0; });
  // If all stakers have won something, the rest is shared among all of them. In the case of 50
  // left over and two losers, each loser gets 25.
  for (const Payout& share : Share(pot, unpaid.empty() ? stakers : unpaid)) {
    if (share.amount > 0) Book(reason::kRefund, match, share.user, share.amount, now);
  }
  database_.Run("UPDATE matches SET closed = 1 WHERE id = ?", match);
  return pot;
}

}  // namespace tavlora::server::backend
