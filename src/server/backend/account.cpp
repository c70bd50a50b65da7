#include "server/backend/account.h"

#include <cmath>

namespace tavlora::server::backend {

std::string Account::PlayerId() const { return "TV" + id; }

// A match gives a point and a win two more. Level 2 takes 3 points, level 3 takes 12, level 4 27.
std::string Account::Level() const {
  const int points = played + 2 * Won();
  return std::to_string(1 + static_cast<int>(std::sqrt(points / 3)));
}

std::string Account::League() const {
  if (earned >= 250'000) return "Diamond";
  if (earned >= 50'000) return "Platinum";
  if (earned >= 10'000) return "Gold";
  if (earned >= 2'000) return "Silver";
  return "Bronze";
}

std::string Account::WinRate() const {
  return std::to_string(played == 0 ? 0 : std::lround(100.0 * Won() / played)) + "%";
}

}  // namespace tavlora::server::backend
