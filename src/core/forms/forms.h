/*
 * Checks the password, withdrawal and referral forms. Each function tests its fields in a fixed
 * order and returns at the first failure, so the order decides which message the player sees; an
 * empty optional means the form is accepted.
 */
#pragma once

// What the menu's forms check, and the backend checks again. Each function gives the first
// complaint, if there is one.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/forms/email.h"
#include "core/forms/name.h"
#include "platform/json/decimal.h"
#include "platform/json/utf8.h"

namespace tavlora::forms {

using Complaint = std::optional<std::string>;

// CheckWithdrawal compares against these texts exactly, so a form must send one of them unchanged.
inline constexpr std::array<std::string_view, 3> kPaymentMethods = {"Bank transfer",
                                                                    "Mobile wallet", "Gift card"};

inline Complaint CheckPasswordChange(std::string_view current, std::string_view chosen,
                                     std::string_view repeated) {
  // Reached only when all three agree: three blanks give the first message, three times "abcd" the
  // second. With a current password of "abcd" and the other two blank, the length check answers
  // instead.
  if (current == chosen && chosen == repeated) {
    return current.empty() ? "Password could not be blank" : "Password should not be same";
  }
  if (chosen != repeated) return "New password and confirm password did not match";
  // Counts UTF-16 units, so an emoji outside the basic plane counts as two.
  if (Utf16Length(chosen) < 4) return "Minimum 4 characters are required";
  return std::nullopt;
}

inline Complaint CheckWithdrawal(std::string_view amount, std::int64_t owned,
                                 std::string_view email, std::string_view method) {
  if (amount.empty()) return "Enter Gold Amount";
  // A text that does not parse becomes 0 and is refused with the amounts below 1.
  const int gold = ParseDecimal(amount).value_or(0);
  if (gold <= 0 || gold > owned) return "Invalid Gold Amount";
  if (!IsEmail(email)) return "Enter Valid Email Id";
  if (std::ranges::count(kPaymentMethods, method) == 0) return "Select Payment Method";
  return std::nullopt;
}

inline Complaint CheckReferralCode(std::string_view code) {
  if (code.empty()) return "Enter code";
  return std::nullopt;
}

}  // namespace tavlora::forms
