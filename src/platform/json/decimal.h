#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tavlora {

// The number that the whole text spells, if it does and the number fits. Many numbers travel as
// text fields.
template <class Number = int>
std::optional<Number> ParseDecimal(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace tavlora
