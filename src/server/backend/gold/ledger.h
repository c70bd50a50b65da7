#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/backend/store/database.h"
#include "server/backend/types.h"

namespace tavlora::server::backend {

using MatchId = std::int64_t;

// Why gold moved. The texts are in the database.
namespace reason {
inline constexpr char kOpening[] = "opening";
inline constexpr char kReferral[] = "referral";
inline constexpr char kPrize[] = "prize";
inline constexpr char kWithdrawal[] = "withdrawal";
inline constexpr char kStake[] = "stake";
inline constexpr char kWin[] = "win";
inline constexpr char kRefund[] = "refund";
}  // namespace reason

struct Payment {
  std::string reason;
  // With the reason, this makes the payment's key.
  std::string occasion;
  UserId account;
  // Below zero when the account pays.
  Gold amount = 0;
  MatchId match = 0;
};

// The only way in which an account's gold changes.
class Ledger {
 public:
  explicit Ledger(Database& database) : database_(database) {}

  // False, and nothing happens, when its key was used before. Refuses to go below zero.
  bool Book(const Payment& payment, Time now);
  bool Has(const std::string& reason, const std::string& occasion);

  // Takes the gold and records the request.
  void Withdraw(const UserId& account, Gold amount, const std::string& email,
                const std::string& method, Time now);

  // Who has staked on the match and not been given it back.
  std::vector<UserId> Stakers(MatchId match);
  Gold Pot(MatchId match);
  std::vector<Payout> Winnings(MatchId match);

 private:
  Database& database_;
};

Audit AddUp(Database& database);

}  // namespace tavlora::server::backend
