#pragma once

// Kinds of character that the forms tell apart, by code point.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tavlora::forms {

// Of one well-formed UTF-8 character.
inline char32_t CodePoint(std::string_view character) {
  if (character.size() == 1) return static_cast<unsigned char>(character[0]);
  char32_t point = character[0] & (0x7f >> character.size());
  for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3f);
  return point;
}

namespace detail {

using Range = std::pair<char32_t, char32_t>;

template <std::size_t N>
bool IsIn(const std::array<Range, N>& ranges, char32_t point) {
  return std::ranges::any_of(ranges, [point](const Range& range) {
    return range.first <= point && point <= range.second;
  });
}

}  // namespace detail

// Line breaks and other controls: they break a name apart or show as nothing.
inline bool IsControl(char32_t point) {
  return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point == 0x2028 || point == 0x2029;
}

// Embeddings, overrides and isolates turn the text that follows them around, beyond the name.
inline bool IsDirectionControl(char32_t point) {
  return (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
}

inline bool IsSpace(char32_t point) {
  static constexpr std::array<detail::Range, 7> kSpaces = {{{0x20, 0x20},
                                                            {0xa0, 0xa0},
                                                            {0x1680, 0x1680},
                                                            {0x2000, 0x200a},
                                                            {0x202f, 0x202f},
                                                            {0x205f, 0x205f},
                                                            {0x3000, 0x3000}}};
  return detail::IsIn(kSpaces, point);
}

// Drawn as nothing, or as a blank: the characters that a text may ignore, and the blank fillers.
inline bool IsInvisible(char32_t point) {
  static constexpr std::array<detail::Range, 18> kInvisible = {{{0xad, 0xad},
                                                                {0x34f, 0x34f},
                                                                {0x61c, 0x61c},
                                                                {0x115f, 0x1160},
                                                                {0x17b4, 0x17b5},
                                                                {0x180b, 0x180f},
                                                                {0x200b, 0x200f},
                                                                {0x202a, 0x202e},
                                                                {0x2060, 0x206f},
                                                                {0x2800, 0x2800},
                                                                {0x3164, 0x3164},
                                                                {0xfe00, 0xfe0f},
                                                                {0xfeff, 0xfeff},
                                                                {0xffa0, 0xffa0},
                                                                {0xfff0, 0xfff8},
                                                                {0x1bca0, 0x1bca3},
                                                                {0x1d173, 0x1d17a},
                                                                {0xe0000, 0xe0fff}}};
  return detail::IsIn(kInvisible, point);
}

inline bool IsVisible(char32_t point) {
  return !IsControl(point) && !IsSpace(point) && !IsInvisible(point);
}

}  // namespace tavlora::forms
