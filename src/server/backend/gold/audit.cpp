/*
 * Checks the books without changing them: each account against its own entries, each match against
 * its stakes and payments, and then the total granted against where the gold is now.
 */
#include "server/backend/gold/ledger.h"

namespace tavlora::server::backend {
namespace {

Gold Total(Database& database, const char* reason) {
  return database.Number("SELECT sum(amount) FROM ledger WHERE reason = ?", reason);
}

std::vector<std::string> Discrepancies(Database& database) {
  // IS NOT also compares NULL, so an account with no entries is reported too. Two stakes of 100
  // bring a match to -200 and a win of 200 brings it to 0, so a sum above 0 means that more was
  // paid than staked. Prizes come from outside the pot and are left out.
  return database.Texts(
      "SELECT format('account %d holds %d, its entries make %d', id, gold, booked) FROM accounts "
      "LEFT JOIN (SELECT account, sum(amount) AS booked FROM ledger GROUP BY account) "
      "ON account = id WHERE gold IS NOT booked "
      "UNION ALL "
      "SELECT format('match %d is off by %d', id, sum(amount)) FROM matches "
      "JOIN ledger ON match_id = id WHERE reason != ? GROUP BY id "
      "HAVING sum(amount) > 0 OR (closed AND sum(amount) != 0)",
      reason::kPrize);
}

}  // namespace

Audit AddUp(Database& database) {
  Audit audit{.granted = Total(database, reason::kOpening) + Total(database, reason::kReferral) +
                         Total(database, reason::kPrize),
              .withdrawn = database.Number("SELECT sum(amount) FROM withdrawals"),
              .in_accounts = database.Number("SELECT sum(gold) FROM accounts"),
              .on_tables = -Total(database, reason::kStake) - Total(database, reason::kWin) -
                           Total(database, reason::kRefund),
              .faults = Discrepancies(database)};
  // Two openings of 2500 grant 5000. With 100 staked by each, 4800 is in accounts and 200 on
  // tables.
  if (audit.granted != audit.in_accounts + audit.on_tables + audit.withdrawn) {
    audit.faults.push_back("the gold that was granted is not the gold that is there");
  }
  return audit;
}

}  // namespace tavlora::server::backend
