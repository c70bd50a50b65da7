#pragma once

#include <vector>

#include "server/backend/account.h"
#include "server/backend/store/database.h"

namespace tavlora::server::backend {

// Buddies are made at a table, both ways at once. The accounts of the test sign-in are all each
// other's social friends.
class Friends {
 public:
  explicit Friends(Database& database) : database_(database) {}

  std::vector<UserId> Buddies(const UserId& user);
  bool AreBuddies(const UserId& one, const UserId& other);
  void AddBuddies(const UserId& one, const UserId& other);
  void RemoveBuddies(const UserId& one, const UserId& other);

  std::vector<UserId> SocialFriends(const Account& account);
  static bool AreSocialFriends(const Account& one, const Account& other);

 private:
  Database& database_;
};

}  // namespace tavlora::server::backend
