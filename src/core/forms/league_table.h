#pragma once

// What a league's table must be, with a referee or without one.

#include <cstdint>

#include "rules/geometry.h"

namespace tavlora::forms {

inline constexpr char kNotInLeague[] = "You are not in this league";

// Whoever opens a league's table writes its terms, and could keep the others from its prize by
// them: it is private, for four, at no bet.
constexpr bool IsFairLeagueTable(bool private_table, int seats, std::int64_t bet) {
  return private_table && seats == rules::kSeats && bet == 0;
}

}  // namespace tavlora::forms
