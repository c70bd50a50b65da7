#pragma once

// Kinds of character that the forms tell apart, by code point.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/forms/combining_marks.h"
#include "platform/json/utf8.h"

namespace tavlora::forms {

// Of one well-formed UTF-8 character.
inline char32_t CodePoint(std::string_view character) {
  if (character.size() == 1) return static_cast<unsigned char>(character[0]);
  char32_t point = character[0] & (0x7f >> character.size());
  for (const char byte : character.substr(1)) point = point << 6 | (byte & 0x3f);
  return point;
}

// None when the text is not well-formed UTF-8.
inline std::optional<std::u32string> CodePoints(std::string_view text) {
  std::u32string points;
  while (!text.empty()) {
    const std::size_t size = Utf8CharacterSize(text);
    if (size == 0) return std::nullopt;
    points.push_back(CodePoint(text.substr(0, size)));
    text.remove_prefix(size);
  }
  return points;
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

// Embeddings, overrides and isolates turn the text that follows them around, beyond the name; the
// marks turn the characters around them, unseen.
inline bool IsDirectionControl(char32_t point) {
  return point == 0x61c || point == 0x200e || point == 0x200f ||
         (point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069);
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

// Drawn as nothing: the characters that a text may ignore, the blank fillers among them.
inline bool IsIgnorable(char32_t point) {
  static constexpr std::array<detail::Range, 17> kIgnorable = {{{0xad, 0xad},
                                                                {0x34f, 0x34f},
                                                                {0x61c, 0x61c},
                                                                {0x115f, 0x1160},
                                                                {0x17b4, 0x17b5},
                                                                {0x180b, 0x180f},
                                                                {0x200b, 0x200f},
                                                                {0x202a, 0x202e},
                                                                {0x2060, 0x206f},
                                                                {0x3164, 0x3164},
                                                                {0xfe00, 0xfe0f},
                                                                {0xfeff, 0xfeff},
                                                                {0xffa0, 0xffa0},
                                                                {0xfff0, 0xfff8},
                                                                {0x1bca0, 0x1bca3},
                                                                {0x1d173, 0x1d17a},
                                                                {0xe0000, 0xe0fff}}};
  return detail::IsIn(kIgnorable, point);
}

inline bool IsVisible(char32_t point) {
  constexpr char32_t kBrailleBlank = 0x2800;
  return !IsControl(point) && !IsSpace(point) && !IsIgnorable(point) && point != kBrailleBlank;
}

// Accents and the like, which belong on the character before them.
inline bool IsCombiningMark(char32_t point) {
  const auto& bounds = detail::kCombiningMarkBounds;
  return (std::ranges::upper_bound(bounds, point) - bounds.begin()) % 2 == 1;
}

// The symbol blocks that emoji come from.
inline bool IsPictograph(char32_t point) {
  static constexpr std::array<detail::Range, 17> kPictographs = {{{0xa9, 0xa9},
                                                                  {0xae, 0xae},
                                                                  {0x203c, 0x203c},
                                                                  {0x2049, 0x2049},
                                                                  {0x2122, 0x2122},
                                                                  {0x2139, 0x2139},
                                                                  {0x2190, 0x21ff},
                                                                  {0x2300, 0x23ff},
                                                                  {0x24c2, 0x24c2},
                                                                  {0x25a0, 0x27bf},
                                                                  {0x2900, 0x297f},
                                                                  {0x2b00, 0x2bff},
                                                                  {0x3030, 0x3030},
                                                                  {0x303d, 0x303d},
                                                                  {0x3297, 0x3297},
                                                                  {0x3299, 0x3299},
                                                                  {0x1f000, 0x1faff}}};
  return detail::IsIn(kPictographs, point);
}

inline bool IsArabicLetter(char32_t point) {
  static constexpr std::array<detail::Range, 6> kLetters = {{{0x620, 0x64a},
                                                             {0x66e, 0x6d3},
                                                             {0x6d5, 0x6d5},
                                                             {0x6ee, 0x6ff},
                                                             {0x750, 0x77f},
                                                             {0xfb50, 0xfefc}}};
  return detail::IsIn(kLetters, point);
}

// Whether an ignorable character does what it is for between these neighbours, none being 0: it
// joins or styles an emoji, spells the region of a flag, or keeps two Arabic letters apart, which
// shows. Anywhere else it would only hide that two texts differ.
inline bool JoinsItsNeighbours(char32_t before, char32_t point, char32_t after) {
  constexpr char32_t kJoiner = 0x200d, kNonJoiner = 0x200c, kEmojiStyle = 0xfe0f,
                     kTextStyle = 0xfe0e;
  constexpr char32_t kKeycap = 0x20e3, kBlackFlag = 0x1f3f4, kCancelTag = 0xe007f;
  const auto is_tag = [](char32_t other) { return other >= 0xe0020 && other < kCancelTag; };
  const bool keycap =
      before < 0x80 && after == kKeycap &&
      std::string_view("0123456789#*").find(static_cast<char>(before)) != std::string_view::npos;
  if (point == kJoiner)
    return (IsPictograph(before) || before == kEmojiStyle) && IsPictograph(after);
  if (point == kEmojiStyle || point == kTextStyle) return IsPictograph(before) || keycap;
  if (point == kNonJoiner) return IsArabicLetter(before) && IsArabicLetter(after);
  if (is_tag(point)) return before == kBlackFlag || is_tag(before);
  return point == kCancelTag && is_tag(before);
}

}  // namespace tavlora::forms
