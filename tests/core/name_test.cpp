#include "core/forms/name.h"

#include <gtest/gtest.h>

namespace tavlora::forms {
namespace {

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
           {"<b>Fifteen</b>!", "<b>Fifteen</b>!"},
           {"'); DROP TABLE", "'); DROP TABLE"},
           {"  Fifteen letter  ", "Fifteen letter"},
       }) {
    EXPECT_EQ(CheckName(typed), std::nullopt) << typed;
    EXPECT_EQ(TrimName(typed), kept) << typed;
  }
}

TEST(NameTest, ANameThatShowsBlankOrTurnsTextAroundIsRefused) {
  constexpr char kBlank[] = "A name needs at least one character that can be seen";
  constexpr char kControl[] = "A name cannot hold control or text direction characters";
  for (const auto& [typed, complaint] : {
           std::pair<std::string, std::string>{"", "Enter name"},
           {"   ", kBlank},
           {"\u3000\u00a0\u2003", kBlank},
           {"\u200b\u200b", kBlank},
           {"\u200d\ufeff\u2060", kBlank},
           {"\u3164\u2800", kBlank},
           {"\u00ad", kBlank},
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
           {"Ann\xff", kControl},
           {"Sixteen letters!", "Invalid name, maximum 15 characters are allowed"},
       }) {
    EXPECT_EQ(CheckName(typed), complaint) << typed;
  }
}

}  // namespace
}  // namespace tavlora::forms
