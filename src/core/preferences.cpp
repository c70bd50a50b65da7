/*
 * Keeps the profile as one JSON text in the settings store, next to single values copied from it.
 * Every change to the stored profile goes through SetUserProfile, which blanks some fields,
 * refreshes the single values, writes the JSON and emits ProfileStored. The poll and the gold
 * update read the stored profile, alter their own fields and hand it on, so without a readable
 * profile they leave it alone.
 */
#include "core/preferences.h"

#include "core/constants.h"
#include "platform/device/device.h"
#include "platform/engine/clock.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

using UserProfile = Preferences::UserProfile;

// A code is redeemed once, whatever an older copy of the same account's profile says.
bool HasRedeemedCode(const UserProfile& profile) {
  // Compares with the profile still in the store, so it has to run before the new one is written.
  // For the same account a stored "true" outlasts a profile that says otherwise; another account
  // brings its own answer.
  const bool same_account = Preferences::GetUserId() == profile.userId.str();
  return profile.isReffered == "true" || profile.isReffered == "True" ||
         (same_account && SettingsStore::GetString(Constants::IS_REFERED) == "true");
}

// The profile keeps these as they were at the login. The menu shows them as they are now.
void StoreStanding(const json::Text& level, const json::Text& league, const json::Text& games_won) {
  SettingsStore::SetString(Constants::LEVEL, level);
  SettingsStore::SetString(Constants::LEAGUE, league);
  SettingsStore::SetString(Constants::GAMES_WON, games_won);
}

// What the seats, the editors and the invitation read without the profile.
void StoreSingleValues(const UserProfile& profile) {
  const UserProfile stored = Preferences::GetProfileOrGuest();
  // Level, league and wins are taken from the profile only for another account or a changed count
  // of games. Say the profile has level 3 and a poll has since stored level 4: a gold update
  // writes the profile back with the same count, and the 4 stays.
  if (stored.userId != profile.userId || stored.gamePlayed != profile.gamePlayed) {
    StoreStanding(profile.level, profile.league, profile.gamesWon);
  }
  SettingsStore::SetString(Constants::IS_REFERED, HasRedeemedCode(profile) ? "true" : "false");
  SettingsStore::SetString(Constants::USER_NAME, profile.userName);
  SettingsStore::SetString(Constants::PHOTO, profile.photo);
  SettingsStore::SetString(Constants::COUNTRY_FLAG, profile.countryFlag);
  SettingsStore::SetString(Constants::COUNTRY_NAME, profile.countryName);
  SettingsStore::SetString(Constants::COUNRTY_ID, profile.countryId);
  SettingsStore::SetString(Constants::REFFERCODE, profile.refferCode);
}

}  // namespace

// Sets no user id, so GetUserId gives an empty text for such a guest.
UserProfile Preferences::NewProfile() {
  return {.registerType = Constants::User_Type,
          .deviceId = Device::UniqueId(),
          .deviceType = Device::kPlatformName,
          .createDate = Clock::LocalDate("%Y/%m/%d %H:%M:%S"),
          .devicetoken = GetDeviceToken(),
          .latitude = SettingsStore::GetString(Constants::KEY_LATITUDE),
          .longitude = SettingsStore::GetString(Constants::KEY_LONGITUDE)};
}

std::optional<UserProfile> Preferences::GetProfile() {
  auto profile = json::Read(SettingsStore::GetString(Constants::USER_PROFILE), NewProfile());
  if (!profile) return std::nullopt;
  return std::move(*profile);
}

UserProfile Preferences::GetProfileOrGuest() {
  auto profile = GetProfile();
  return profile ? std::move(*profile) : NewProfile();
}

// Each call reads and parses the whole stored profile.
std::string Preferences::GetUserId() { return GetProfileOrGuest().userId; }

void Preferences::SetUserProfile(UserProfile userProfile) {
  userProfile.Password = "";
  // The device id opens a guest's account, and the profile is shown to the whole room.
  if (userProfile.deviceId == Device::UniqueId()) userProfile.deviceId = "";
  // Has to come before the write below, as it compares the new profile with the one still stored.
  StoreSingleValues(userProfile);
  SettingsStore::SetString(Constants::USER_PROFILE, json::Write(userProfile));
  // The social id, which also stands in for the e-mail address, opens any other account.
  userProfile.facebookid = userProfile.emailId = "";
  // Written out a second time because the two texts differ: the stored one keeps the social id and
  // the e-mail address, and this one has lost them.
  ProfileStored.Emit(json::Write(userProfile));
}

void Preferences::SetUpdateUserProfile(
    const ModelSocialProfile::UpdatePlayerProfile& UpdateUserProfile) {
  const auto& poll = UpdateUserProfile;
  const auto gold = ParseDecimal<std::int64_t>(poll.CurrentGold);
  const auto earning = ParseDecimal<std::int64_t>(poll.TotalEarning);
  std::optional<UserProfile> profile = GetProfile();
  // All tests come before the first change, so a poll with unreadable gold cannot leave the
  // profile half merged.
  if (!profile || !gold || !earning) return;

  profile->currentGold = *gold;
  profile->totalEarning = *earning;
  profile->OnlinePlayers = poll.OnlinePlayers;
  profile->OnlineTables = poll.OnlineTables;
  profile->userName = poll.UserName;
  profile->playerId = poll.PlayerId;
  profile->player2Win = poll.TwoPlayerWins;
  profile->player4Win = poll.FourPlayerWins;
  profile->gamePlayed = std::to_string(poll.GamePlayed);
  profile->WinRate = poll.WinRate;
  profile->PrivateTableWin = poll.PrivateTableWin;
  SetUserProfile(std::move(*profile));
  // Has to follow SetUserProfile. When the count of games has changed, that call stores the
  // profile's older level, league and wins, and this line puts the poll's values over them.
  StoreStanding(poll.Level, poll.League, poll.GamesWon);
  // Comes last, so that listeners find the new standing. ProfileStored went out before it was
  // stored.
  ProfileMerged.Emit();
}

void Preferences::SetCurrentGold(std::string_view gold) {
  // The text is stored as it came, even if it is no number or there is no profile; only the
  // profile's own amount depends on both.
  SettingsStore::SetString(Constants::CURRENT_GOLD, gold);
  const auto amount = ParseDecimal<std::int64_t>(gold);
  std::optional<UserProfile> profile = GetProfile();
  if (!amount || !profile) return;
  profile->currentGold = *amount;
  SetUserProfile(std::move(*profile));
}

std::string Preferences::GetDeviceToken() {
  return SettingsStore::GetString(Constants::KEY_DIVICE_TOKEN);
}

void Preferences::SetTurn(std::string_view Turn) {
  SettingsStore::SetString(Constants::KEY_PLAYER_TURN, Turn);
}

void Preferences::SetMovingColor(std::string_view color) {
  SettingsStore::SetString(Constants::KEY_COLOR, color);
}

void Preferences::SetPinsHomeExamined(int pins) {
  SettingsStore::SetInt(Constants::KEY_TEAM_UP_PIN_COUNT, pins);
}

bool Preferences::IsOn(std::string_view key) { return SettingsStore::GetInt(key) == 0; }
void Preferences::SetSwitch(std::string_view key, bool on) {
  SettingsStore::SetInt(key, on ? 0 : 1);
}

}  // namespace tavlora
