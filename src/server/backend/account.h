/*
 * Holds one player's row as the server uses it. Level, league and win rate are worked out from the
 * counters on request, so they cannot drift from them.
 */
#pragma once

#include <string>

#include "server/backend/types.h"

namespace tavlora::server::backend {

// An account without its secrets.
struct Account {
  UserId id;
  // Empty for a guest.
  std::string social_id;
  std::string name;
  std::string avatar;
  std::string country;
  std::string referral_code;
  // Tells only that a referrer is recorded, not who it is.
  bool referred = false;
  std::chrono::sys_seconds created;
  Gold gold = 0;
  // Total won over time, which sets the league; it is separate from the balance in `gold`.
  Gold earned = 0;
  int played = 0;
  int won_two = 0;
  int won_four = 0;
  int won_private = 0;

  bool IsGuest() const { return social_id.empty(); }
  int Won() const { return won_two + won_four + won_private; }

  std::string PlayerId() const;
  std::string Level() const;
  std::string League() const;
  std::string WinRate() const;
};

}  // namespace tavlora::server::backend
