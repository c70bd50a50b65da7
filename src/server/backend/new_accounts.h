#pragma once

#include <deque>
#include <string>
#include <utility>

#include "server/backend/types.h"

namespace tavlora::server::backend {

// The accounts that each address has made in the last hour. Kept in memory only: no address
// is stored, and a restart forgives.
class NewAccounts {
 public:
  // Counts one more for `address`, or refuses when it has made `most` within the hour. The empty
  // address, of this machine, is never refused.
  void Count(const std::string& address, int most, Time now);

 private:
  std::deque<std::pair<Time, std::string>> made_;
};

}  // namespace tavlora::server::backend
