#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "server/backend/secrets.h"
#include "server/backend/store/database.h"
#include "server/backend/types.h"

namespace tavlora::server::backend {

// An account's secrets, of which only hashes are kept. It has one token at a time.
class Credentials {
 public:
  Credentials(Database& database, const KeyedHash& hash) : database_(database), hash_(hash) {}

  std::optional<UserId> Holder(std::string_view token);
  bool SignedInElsewhere(const UserId& user, std::string_view device_id);
  Session SignIn(const UserId& user, std::string_view device_id);
  void SignOut(const UserId& user);

  // An account that never had a password takes an empty `current`.
  void ChangePassword(const UserId& user, const std::string& current, const std::string& chosen,
                      Time now);

 private:
  struct Attempt {
    UserId user;
    Time time;
  };

  void CountAttempt(const UserId& user, Time now);

  Database& database_;
  const KeyedHash& hash_;
  std::deque<Attempt> attempts_;
};

}  // namespace tavlora::server::backend
