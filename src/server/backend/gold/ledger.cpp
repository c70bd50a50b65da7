/*
 * Moves gold by changing a balance and writing an entry for it, and works out stakes, pots and
 * winnings from those entries alone. The two writes belong together, so callers run them inside
 * one transaction.
 */
#include "server/backend/gold/ledger.h"

#include "server/backend/refusal.h"

namespace tavlora::server::backend {
namespace {

std::string Key(const std::string& reason, const std::string& occasion) {
  return reason + ":" + occasion;
}

Payout ReadPayout(Database::Row& row) {
  return {row.getColumn(0).getString(), row.getColumn(1).getInt64()};
}

}  // namespace

bool Ledger::Book(const Payment& payment, Time now) {
  if (Has(payment.reason, payment.occasion)) return false;
  // The test and the change are one statement. With 50 gold and an amount of -100 no row matches,
  // and the payment is refused before any entry is written.
  Require(database_.Run("UPDATE accounts SET gold = gold + ?1 WHERE id = ?2 AND gold + ?1 >= 0",
                        payment.amount, payment.account),
          "Please Buy Gold");
  // A payment outside a match stores NULL in place of 0, so it belongs to no match.
  database_.Run("INSERT INTO ledger VALUES (?, ?, ?, ?, nullif(?, 0), ?)",
                Key(payment.reason, payment.occasion), payment.account, payment.amount,
                payment.reason, payment.match, UnixTime(now));
  return true;
}

bool Ledger::Has(const std::string& reason, const std::string& occasion) {
  return database_.Number("SELECT 1 FROM ledger WHERE key = ?", Key(reason, occasion));
}

void Ledger::Withdraw(const UserId& account, Gold amount, const std::string& email,
                      const std::string& method, Time now) {
  // The new row's id becomes the occasion, which gives each withdrawal a key of its own. If the
  // gold is short, Book throws and the request must be rolled back with it.
  const auto request =
      database_.Text("INSERT INTO withdrawals VALUES (NULL, ?, ?, ?, ?, ?) RETURNING id", account,
                     amount, email, method, UnixTime(now));
  Book({reason::kWithdrawal, *request, account, -amount}, now);
}

std::vector<UserId> Ledger::Stakers(MatchId match) {
  // Stakes and refunds are counted, not added up, so stake, refund and stake again is 2 against 1
  // and still counts as staked. It also holds for a bet of 0.
  return database_.Texts(
      "SELECT account FROM ledger WHERE match_id = ? GROUP BY account "
      "HAVING sum(reason = ?) > sum(reason = ?)",
      match, reason::kStake, reason::kRefund);
}

Gold Ledger::Pot(MatchId match) {
  // Stakes are negative entries: two of 100 and a win of 150 add up to -50, which leaves a pot of
  // 50.
  return -database_.Number("SELECT sum(amount) FROM ledger WHERE match_id = ? AND reason != ?",
                           match, reason::kPrize);
}

std::vector<Payout> Ledger::Winnings(MatchId match) {
  // A win and a prize of one account become a single payout. The account that was paid first comes
  // first.
  return database_.Rows(ReadPayout,
                        "SELECT account, sum(amount) FROM ledger WHERE match_id = ? AND reason IN "
                        "(?, ?) GROUP BY account ORDER BY min(rowid)",
                        match, reason::kWin, reason::kPrize);
}

}  // namespace tavlora::server::backend
