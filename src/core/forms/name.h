#pragma once

// The one rule for a player's name, on the phone and on the server.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/forms/characters.h"
#include "platform/json/utf8.h"

namespace tavlora::forms {

inline constexpr std::size_t kLongestName = 15;

// Without the spaces around it: the name to keep, once CheckName has nothing against it.
inline std::string_view TrimName(std::string_view name) {
  const auto space_at = [](std::string_view text) {
    const std::size_t size = Utf8CharacterSize(text);
    return size != 0 && IsSpace(CodePoint(text.substr(0, size))) ? size : 0;
  };
  while (const std::size_t size = space_at(name)) name.remove_prefix(size);
  std::size_t end = 0;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t size = std::max<std::size_t>(Utf8CharacterSize(name.substr(at)), 1);
    if (!space_at(name.substr(at))) end = at + size;
    at += size;
  }
  return name.substr(0, end);
}

namespace detail {

inline constexpr char kControlComplaint[] =
    "A name cannot hold control or text direction characters";

inline std::optional<std::string> CheckCharacter(const std::u32string& points, std::size_t at) {
  const char32_t point = points[at];
  if (IsControl(point) || IsDirectionControl(point)) return kControlComplaint;
  const char32_t before = at > 0 ? points[at - 1] : 0;
  const char32_t after = at + 1 < points.size() ? points[at + 1] : 0;
  if (IsIgnorable(point) && !JoinsItsNeighbours(before, point, after)) {
    return "A name cannot hold invisible characters";
  }
  return std::nullopt;
}

}  // namespace detail

// Of the name as typed; the first complaint, if there is one.
inline std::optional<std::string> CheckName(std::string_view name) {
  if (name.empty()) return "Enter name";
  const std::optional<std::u32string> points = CodePoints(name);
  if (!points) return detail::kControlComplaint;
  for (std::size_t at = 0; at < points->size(); ++at) {
    if (auto complaint = detail::CheckCharacter(*points, at)) return complaint;
  }
  if (std::ranges::none_of(*points, IsVisible)) {
    return "A name needs at least one character that can be seen";
  }
  const std::string_view kept = TrimName(name);
  if (IsCombiningMark(CodePoint(kept.substr(0, Utf8CharacterSize(kept))))) {
    return "A name cannot start with an accent or other mark";
  }
  if (Utf16Length(kept) > kLongestName) return "Invalid name, maximum 15 characters are allowed";
  return std::nullopt;
}

}  // namespace tavlora::forms
