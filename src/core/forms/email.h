/*
 * Splits an address at its first @ and tests the two sides separately: a mailbox before it, and an
 * IP address or a domain after it. Both sides are cut at their dots and judged piece by piece,
 * without regular expressions.
 */
#pragma once

// Which e-mail addresses a withdrawal accepts. One pass over the text, however long it is.

#include <algorithm>
#include <locale>
#include <string_view>
#include <vector>

#include "core/forms/characters.h"
#include "platform/json/decimal.h"
#include "platform/json/utf8.h"

namespace tavlora::forms {
namespace detail {

inline bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters and digits of any script, underscores and hyphens; at least one.
inline bool IsWord(std::string_view text) {
  // A named locale keeps the answer independent of the one the process runs under. It is built
  // once, and the constructor throws if the system does not have it.
  static const std::locale unicode("C.UTF-8");
  if (text.empty()) return false;
  // Stops at the end of the text or at a malformed character, whose size is 0; the final check for
  // emptiness tells the two apart.
  while (const std::size_t size = text.empty() ? 0 : Utf8CharacterSize(text)) {
    const auto point = static_cast<wchar_t>(CodePoint(text.substr(0, size)));
    if (point != L'_' && point != L'-' && !std::isalnum(point, unicode)) return false;
    text.remove_prefix(size);
  }
  return text.empty();
}

// Keeps empty pieces, so "a..b" gives "a", "" and "b", and IsWord then refuses the empty one.
// There is at least one piece even for an empty text, which IsDomain relies on when it takes the
// last.
inline std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t dot; (dot = text.find('.')) != text.npos; text.remove_prefix(dot + 1)) {
    pieces.push_back(text.substr(0, dot));
  }
  pieces.push_back(text);
  return pieces;
}

inline bool IsMailbox(std::string_view text) {
  // A mailbox of one character must be an ASCII letter: "7" is refused, "77" is accepted.
  if (Utf16Length(text) == 1) return IsLetter(text[0]);
  return std::ranges::all_of(SplitAtDots(text), IsWord);
}

inline bool IsIpAddress(std::string_view text) {
  const auto numbers = SplitAtDots(text);
  return numbers.size() == 4 && std::ranges::all_of(numbers, [](std::string_view number) {
           // At most three digits, read into a type that ends at 255.
           return number.size() <= 3 && ParseDecimal<unsigned char>(number);
         });
}

inline bool IsDomain(std::string_view text) {
  auto labels = SplitAtDots(text);
  const std::string_view last = labels.back();
  labels.pop_back();
  // The last label is two to four ASCII letters, so an IP address can never pass as a domain.
  if (last.size() < 2 || last.size() > 4 || !std::ranges::all_of(last, IsLetter)) return false;
  return !labels.empty() && std::ranges::all_of(labels, [](std::string_view label) {
    // The size is tested first, so label[0] exists.
    return label.size() >= 2 && IsLetter(label[0]) && IsWord(label);
  });
}

}  // namespace detail

inline bool IsEmail(std::string_view text) {
  // A second @ ends up in the host, where no piece may contain it.
  const std::size_t at = text.find('@');
  if (at == text.npos) return false;
  const std::string_view host = text.substr(at + 1);
  return detail::IsMailbox(text.substr(0, at)) &&
         (detail::IsIpAddress(host) || detail::IsDomain(host));
}

}  // namespace tavlora::forms
