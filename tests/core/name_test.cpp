/*
 * Two tables fix which typed names are accepted and which complaint a refused one gets. The first
 * also checks the trimmed form, the second the exact message, so rewording a message or changing
 * which check comes first shows up here.
 */
#include "core/forms/name.h"

#include <gtest/gtest.h>

namespace tavlora::forms {
namespace {

// CheckName is given the untrimmed text, so the limit of 15 must apply after trimming: "  Fifteen
// letter  " has 18 characters but 14 once trimmed. Characters count, not bytes: "Zoë Ångström-Öz"
// is exactly 15 characters in 19 bytes. Joiners are kept inside emoji and Persian words, though
// the next test refuses them between Latin letters.
TEST(NameTest, EveryNameThatShowsPlainlyIsKeptTrimmed) {
  for (const auto& [typed, kept] : {
           std::pair<std::string, std::string>{"Ann", "Ann"},
           {"  Ann Lee  ", "Ann Lee"},
           {"Zoë Ångström-Öz", "Zoë Ångström-Öz"},
           {"\u3000山田 太郎\u00a0", "山田 太郎"},
           {"محمد علي", "محمد علي"},
           {"שרה", "שרה"},
           {"می\u200cخواهم", "می\u200cخواهم"},
           {"🦊 Fox", "🦊 Fox"},
           {"👨\u200d👩\u200d👧 ❤\ufe0f", "👨\u200d👩\u200d👧 ❤\ufe0f"},
           {"Ann 👩🏽\u200d🚀", "Ann 👩🏽\u200d🚀"},
           {"🏳\ufe0f\u200d🌈 1\ufe0f\u20e3", "🏳\ufe0f\u200d🌈 1\ufe0f\u20e3"},
           {"🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f",
            "🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f"},
           {"Zoe\u0301", "Zoe\u0301"},
           {"<b>Fifteen</b>!", "<b>Fifteen</b>!"},
           {"'); DROP TABLE", "'); DROP TABLE"},
           {"  Fifteen letter  ", "Fifteen letter"},
       }) {
    EXPECT_EQ(CheckName(typed), std::nullopt) << typed;
    EXPECT_EQ(TrimName(typed), kept) << typed;
  }
}

TEST(NameTest, ANameThatShowsBlankHidesACharacterOrTurnsTextAroundIsRefused) {
  constexpr char kBlank[] = "A name needs at least one character that can be seen";
  constexpr char kControl[] = "A name cannot hold control or text direction characters";
  constexpr char kHidden[] = "A name cannot hold invisible characters";
  constexpr char kMark[] = "A name cannot start with an accent or other mark";
  // Some rows fit two complaints and settle which one wins: invisible characters alone are called
  // hidden, not blank, and a mark after a leading blank still counts as the start. The explicit
  // length 7 keeps the zero byte, which would otherwise end the text at "Ann". A byte that is not
  // UTF-8 gets the control complaint.
  for (const auto& [typed, complaint] : {
           std::pair<std::string, std::string>{"", "Enter name"},
           {"   ", kBlank},
           {"\u3000\u00a0\u2003", kBlank},
           {"\u2800", kBlank},
           {"\u200b\u200b", kHidden},
           {"\u200d\ufeff\u2060", kHidden},
           {"\u3164\u2800", kHidden},
           {"\u00ad", kHidden},
           {"B\u200bob", kHidden},
           {"Bob\u200b", kHidden},
           {"Bo\u2060b", kHidden},
           {"Bo\u200cb", kHidden},
           {"Bo\u200db", kHidden},
           {"B\ufe0fob", kHidden},
           {"🦊\u200d", kHidden},
           {"Bob\U000e0041", kHidden},
           {"Ann\tLee", kControl},
           {"Ann\nLee", kControl},
           {std::string("Ann\0Lee", 7), kControl},
           {"Ann\x7f", kControl},
           {"Ann\u0085", kControl},
           {"Ann\u2028", kControl},
           {"\u202eAnn", kControl},
           {"Ann\u202dLee", kControl},
           {"\u202aAnn\u202c", kControl},
           {"\u2067Ann\u2069", kControl},
           {"\u2066Ann", kControl},
           {"\u2068Ann", kControl},
           {"Bob\u200f", kControl},
           {"\u200eBob", kControl},
           {"\u061cBob", kControl},
           {"Ann\xff", kControl},
           {"\u0301", kMark},
           {" \u0903Bob", kMark},
           {"Sixteen letters!", "Invalid name, maximum 15 characters are allowed"},
       }) {
    EXPECT_EQ(CheckName(typed), complaint) << typed;
  }
}

}  // namespace
}  // namespace tavlora::forms
