#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/backend/account.h"
#include "server/backend/store/database.h"

namespace tavlora::server::backend {

// Who the players are, and what they have won. Their gold moves through the Ledger only.
class Accounts {
 public:
  struct Newcomer {
    std::string identity_hash;
    std::string social_id;
    std::string name;
    std::string avatar;
  };

  explicit Accounts(Database& database) : database_(database) {}

  UserId Create(const Newcomer& newcomer, Time now);
  // Refuses an id that nobody has.
  Account Get(const UserId& id);
  std::optional<UserId> FindByIdentity(const std::string& identity_hash);
  std::optional<UserId> FindByReferralCode(const std::string& code);

  void SetNameAndAvatar(const UserId& id, const std::string& name, const std::string& avatar);
  void SetCountry(const UserId& id, const std::string& country);
  void SetReferrer(const UserId& id, const UserId& referrer, Time now);
  // How many have redeemed the code of `referrer` after then.
  int ReferralsAfter(const UserId& referrer, Time after);
  void CountMatch(const UserId& id);
  void CountWin(const UserId& id, const std::string& table_kind, Gold earned);

 private:
  std::string UnusedReferralCode();

  Database& database_;
};

}  // namespace tavlora::server::backend
