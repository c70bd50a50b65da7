#pragma once

// The one rule for a player's name, on the phone and on the server.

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

// Of the name as typed; the first complaint, if there is one.
inline std::optional<std::string> CheckName(std::string_view name) {
  if (name.empty()) return "Enter name";
  bool visible = false;
  for (std::string_view rest = name; !rest.empty();) {
    const std::size_t size = Utf8CharacterSize(rest);
    const char32_t point = size == 0 ? 0 : CodePoint(rest.substr(0, size));
    if (size == 0 || IsControl(point) || IsDirectionControl(point)) {
      return "A name cannot hold control or text direction characters";
    }
    visible = visible || IsVisible(point);
    rest.remove_prefix(size);
  }
  if (!visible) return "A name needs at least one character that can be seen";
  if (Utf16Length(TrimName(name)) > kLongestName) {
    return "Invalid name, maximum 15 characters are allowed";
  }
  return std::nullopt;
}

}  // namespace tavlora::forms
