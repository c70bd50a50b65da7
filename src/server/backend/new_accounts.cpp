/*
 * Limits how many accounts one address makes in an hour, using one queue in order of time for all
 * addresses.
 */
#include "server/backend/new_accounts.h"

#include <algorithm>

#include "server/backend/refusal.h"

namespace tavlora::server::backend {

void NewAccounts::Count(const std::string& address, int most, Time now) {
  if (address.empty()) return;
  while (!made_.empty() && now - made_.front().first >= std::chrono::hours(1)) made_.pop_front();
  const auto from_there = std::ranges::count(made_, address, &std::pair<Time, std::string>::second);
  Require(from_there < most,
          "Too many new accounts from your network. Please try again in an hour");
  // Require throws first, so a refused attempt is not counted and does not lengthen the wait.
  made_.emplace_back(now, address);
}

}  // namespace tavlora::server::backend
