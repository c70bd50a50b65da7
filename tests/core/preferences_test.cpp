/*
 * Covers how a profile is stored, published to listeners and merged with the totals of a poll.
 * SetUserProfile writes the whole profile along with single values under their own keys, while
 * SetUpdateUserProfile changes an existing profile only in part. The tests read the raw settings
 * as well as the getters, because both must agree.
 */
#include "core/preferences.h"

#include <gmock/gmock.h>

#include "core/constants.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

using StoredProfile = testing::EngineTest;
using ::testing::HasSubstr;
using ::testing::Not;

// Missing and unreadable text count the same: a poll must not create a profile out of its totals.
TEST_F(StoredProfile, WithoutAReadableOneThereIsNoUserAndAPollChangesNothing) {
  for (const char* stored : {"", "{not json"}) {
    SettingsStore::SetString(Constants::USER_PROFILE, stored);
    Preferences::SetUpdateUserProfile({.TotalEarning = "1", .CurrentGold = "1"});
    EXPECT_FALSE(Preferences::GetProfile());
    EXPECT_EQ(Preferences::GetUserId(), "");
  }
}

TEST_F(StoredProfile, IsStoredAndPublishedWithoutItsSecretsAndFillsTheSingleValues) {
  const Scope scope;
  std::string published;
  Preferences::ProfileStored.Connect(scope, [&](const std::string& text) { published = text; });
  auto profile = Preferences::NewProfile();
  profile.userName = "Mira";
  profile.countryId = "34";
  profile.refferCode = "AB12";
  profile.Password = "hunter2";
  // One marker in both fields lets a single search cover them. It may be stored but not published,
  // whereas the password and the device id must appear in neither text.
  profile.facebookid = profile.emailId = "social-id";
  Preferences::SetUserProfile(profile);

  const std::string stored = SettingsStore::GetString("user_profile");
  for (const std::string& text : {stored, published}) {
    EXPECT_THAT(text, HasSubstr("Mira"));
    EXPECT_THAT(text, Not(HasSubstr("hunter2")));
    EXPECT_THAT(text, Not(HasSubstr(Device::UniqueId())));
  }
  EXPECT_THAT(stored, HasSubstr("social-id"));
  EXPECT_THAT(published, Not(HasSubstr("social-id")));
  // The keys are spelled out as literals, so a change of a stored key's spelling fails here.
  EXPECT_EQ(SettingsStore::GetString("USER_NAME"), "Mira");
  EXPECT_EQ(SettingsStore::GetString("COUNRTY_ID"), "34");
  EXPECT_EQ(SettingsStore::GetString("REFFERCODE"), "AB12");
  EXPECT_EQ(SettingsStore::GetString("IS_REFERED"), "false");
}

TEST_F(StoredProfile, APollBringsTheTotalsUnlessTheyAreNoNumbers) {
  Preferences::SetUserProfile({.userId = "7", .level = "3", .currentGold = 100});
  Preferences::SetUpdateUserProfile({.TotalEarning = "5", .CurrentGold = "lots"});
  EXPECT_EQ(Preferences::GetProfile()->currentGold, 100);

  // 5000000000 does not fit into 32 bits, so gold must stay 64 bits wide throughout. The number 12
  // becomes text, and the poll's level "9" is not taken over.
  Preferences::SetUpdateUserProfile(
      {.Level = "9", .TotalEarning = "5", .CurrentGold = "5000000000", .GamePlayed = 12});
  const auto merged = *Preferences::GetProfile();
  EXPECT_EQ(merged.currentGold, 5'000'000'000);
  EXPECT_EQ(merged.gamePlayed, "12");
  EXPECT_EQ(merged.level, "3");
}

TEST_F(StoredProfile, ARedeemedCodeStaysRedeemedForThatAccountOnly) {
  Preferences::SetUserProfile({.userId = "7", .isReffered = "false"});
  // Only the single value knows of the redeemed code; the stored profile still says "false". A
  // poll must not copy that back, but storing another account must.
  SettingsStore::SetString("IS_REFERED", "true");
  Preferences::SetUpdateUserProfile({.TotalEarning = "0", .CurrentGold = "0"});
  EXPECT_EQ(SettingsStore::GetString("IS_REFERED"), "true");

  Preferences::SetUserProfile({.userId = "8", .isReffered = "false"});
  EXPECT_EQ(SettingsStore::GetString("IS_REFERED"), "false");
}

}  // namespace
}  // namespace tavlora
