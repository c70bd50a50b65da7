/*
 * Holds IsEmail to a reference regular expression over a grid of short addresses, then to fixed
 * answers for texts outside that expression's reach, such as other scripts, broken bytes and very
 * long input.
 */
#include "core/forms/email.h"

#include <gtest/gtest.h>

#include <regex>

namespace tavlora::forms {
namespace {

// What IsEmail stands for. It backtracks, so it is fit for short texts only.
const std::regex MatchEmailPattern(
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");

TEST(EmailTest, AcceptsWhatThePatternAccepts) {
  for (const std::string mailbox :
       {"", "a", "1", "_", "12", "a-_", "a.1", "1.2.3", ".a", "a.", "a..b", "a b", "a+b", "a@b"}) {
    for (const std::string host :
         {"", "org", "ab.org", "a.org", "1a.org", "a1.b-.info", "ab.c", "ab.email", "ab.c1",
          "ab..org", "ab.org.", "1.2.3.4", "255.099.0.199", "256.1.1.1", "0001.1.1.1", "1.2.3",
          "1.2.3.4.5", "1.2.3.-0", "1.2..4"}) {
      const std::string address = mailbox + "@" + host;
      EXPECT_EQ(IsEmail(address), std::regex_match(address, MatchEmailPattern)) << address;
    }
  }
}

TEST(EmailTest, KnowsOtherScriptsAndEndsOnAnyText) {
  EXPECT_TRUE(IsEmail("zoë@bücher.de"));
  EXPECT_FALSE(IsEmail("ë@bücher.de"));
  EXPECT_FALSE(IsEmail("zo€@example.org"));
  EXPECT_FALSE(IsEmail("zo\xff@example.org"));
  // About 90,000 characters of good labels are spoilt only by the final "!", so the answer must
  // come without deep backtracking.
  std::string endless = "ab@";
  for (int i = 0; i < 10'000; ++i) endless += "aaaaaaaa.";
  EXPECT_FALSE(IsEmail(endless + "!"));
}

}  // namespace
}  // namespace tavlora::forms
