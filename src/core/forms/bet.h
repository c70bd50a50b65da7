#pragma once

// The one rule for the bet of a table, whichever way it is opened.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "platform/json/decimal.h"
#include "rules/geometry.h"

namespace tavlora::forms {

// The phones count a bet, and a pot of four seats, in an int.
inline constexpr std::int64_t kHighestBet =
    std::numeric_limits<std::int32_t>::max() / rules::kSeats;

// As the popups write it; a text of no whole number, or of one written otherwise, is below 0.
inline std::int64_t ReadBet(std::string_view text) {
  const std::optional<std::int64_t> bet = ParseDecimal<std::int64_t>(text);
  return bet && text == std::to_string(*bet) ? *bet : -1;
}

// One that the table popups offer: from the server's list, or a step of their stepper.
inline std::optional<std::string> CheckBet(std::int64_t bet, const std::vector<int>& offered) {
  if (bet > kHighestBet) return "This bet is too high";
  const bool stepped =
      bet >= Constants::MinimumBetAmount && bet % Constants::IncrementBetAmount == 0;
  if (!stepped && std::ranges::count(offered, bet) == 0) {
    return "Please choose one of the bets offered";
  }
  return std::nullopt;
}

}  // namespace tavlora::forms
