/*
 * Answers who is a friend of whom from two sources: the stored buddy pairs, and the social ids of
 * the accounts, which need no pairs of their own.
 */
#include "server/backend/friends.h"

#include "server/backend/refusal.h"

namespace tavlora::server::backend {
namespace {

// Keeps a list within one frame.
constexpr int kLongestList = 200;

}  // namespace

std::vector<UserId> Friends::Buddies(const UserId& user) {
  return database_.Texts(
      "SELECT id FROM buddies JOIN accounts ON id = buddy WHERE account = ? ORDER BY name", user);
}

bool Friends::AreBuddies(const UserId& one, const UserId& other) {
  return database_.Number("SELECT 1 FROM buddies WHERE account = ? AND buddy = ?", one, other);
}

void Friends::AddBuddies(const UserId& one, const UserId& other) {
  // One statement writes both directions, so a pair never exists one way only.
  database_.Run("INSERT OR IGNORE INTO buddies VALUES (?1, ?2), (?2, ?1)", one, other);
  // Measured after the insert, so a list of 200 passes and one of 201 throws. The new rows then go
  // only if the caller's transaction is rolled back.
  Require(std::max(Buddies(one).size(), Buddies(other).size()) <= kLongestList,
          "The buddy list is full");
}

void Friends::RemoveBuddies(const UserId& one, const UserId& other) {
  database_.Run(
      "DELETE FROM buddies WHERE (account = ?1 AND buddy = ?2) OR (account = ?2 AND buddy = ?1)",
      one, other);
}

std::vector<UserId> Friends::SocialFriends(const Account& account) {
  // A guest has no social friends, and the query leaves guests out of everybody else's list by
  // their empty social_id.
  if (account.IsGuest()) return {};
  return database_.Texts(
      "SELECT id FROM accounts WHERE social_id != '' AND id != ? ORDER BY name LIMIT ?", account.id,
      kLongestList);
}

bool Friends::AreSocialFriends(const Account& one, const Account& other) {
  return one.id != other.id && !one.IsGuest() && !other.IsGuest();
}

}  // namespace tavlora::server::backend
