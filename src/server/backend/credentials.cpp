/*
 * Signs accounts in and out and changes their passwords. A sign-in overwrites the account's only
 * token hash, so the token given out before it stops working at once. Password attempts are
 * counted in memory, apart from the database, and start from nothing with each new object.
 */
#include "server/backend/credentials.h"

#include <algorithm>

#include "server/backend/refusal.h"

namespace tavlora::server::backend {
namespace {

// Of one account in a minute, which keeps guessing slow. Counted for each account alone, so that
// nobody's attempts stop anybody else's change.
constexpr int kMostAttempts = 5;
constexpr std::chrono::minutes kAttemptTime{1};

}  // namespace

std::optional<UserId> Credentials::Holder(std::string_view token) {
  if (token.empty()) return std::nullopt;
  return database_.Text("SELECT id FROM accounts WHERE token_hash = ?", hash_(token));
}

bool Credentials::SignedInElsewhere(const UserId& user, std::string_view device_id) {
  // Signing out leaves device_hash as it was, so the token must be tested too, or an account that
  // has signed out would still seem to be in use.
  return database_.Number(
      "SELECT token_hash IS NOT NULL AND device_hash != ? FROM accounts WHERE id = ?",
      hash_(device_id), user);
}

Session Credentials::SignIn(const UserId& user, std::string_view device_id) {
  const Session session{user, RandomToken()};
  database_.Run("UPDATE accounts SET token_hash = ?, device_hash = ? WHERE id = ?",
                hash_(session.token), hash_(device_id), user);
  return session;
}

void Credentials::SignOut(const UserId& user) {
  database_.Run("UPDATE accounts SET token_hash = NULL WHERE id = ?", user);
}

void Credentials::ChangePassword(const UserId& user, const std::string& current,
                                 const std::string& chosen, Time now) {
  // Counted before the password is checked, so a right one uses up an attempt as well. A rollback
  // of the transaction does not give it back.
  CountAttempt(user, now);
  const std::string hash = *database_.Text("SELECT password_hash FROM accounts WHERE id = ?", user);
  Require(hash.empty() ? current.empty() : PasswordMatches(hash, current),
          "Current password is wrong");
  database_.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", HashPassword(chosen), user);
}

void Credentials::CountAttempt(const UserId& user, Time now) {
  // An attempt made at second 0 is forgotten at second 60. Until then five are let through and the
  // sixth is refused.
  std::erase_if(attempts_, [&](const Attempt& old) { return now - old.time >= kAttemptTime; });
  Require(std::ranges::count(attempts_, user, &Attempt::user) < kMostAttempts,
          "Too many attempts. Please try again in a minute");
  attempts_.push_back({user, now});
}

}  // namespace tavlora::server::backend
