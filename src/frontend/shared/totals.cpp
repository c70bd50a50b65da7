/*
 * Turns the stored profile into texts for display, and stores the totals that the server sends.
 * StoreTotals puts the gold into the preferences and the other values under settings keys.
 * TotalsOf reads the level, the league and the games won back from those keys and takes the rest
 * from the profile.
 */
#include "frontend/shared/totals.h"

#include "core/constants.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

std::string StoredOr(const char* key, const std::string& otherwise) {
  // Tests for the key and not for an empty text, so a stored empty text counts as a value. With
  // "7" stored and "5" in the profile the result is "7"; without the key it is "5".
  return SettingsStore::Has(key) ? SettingsStore::GetString(key) : otherwise;
}

}  // namespace

Totals TotalsOf(const Preferences::UserProfile& profile) {
  return {.TotalGold = std::to_string(profile.currentGold),
          .Level = StoredOr(Constants::LEVEL, profile.level),
          .TotalEarning = std::to_string(profile.totalEarning),
          .League = StoredOr(Constants::LEAGUE, profile.league),
          .GamesWon = StoredOr(Constants::GAMES_WON, profile.gamesWon),
          .GamePlayed = profile.gamePlayed,
          .Player4Win = profile.player4Win,
          .Player2Win = profile.player2Win,
          .WinRate = profile.WinRate};
}

void StoreTotals(const Totals& totals) {
  Preferences::SetCurrentGold(totals.TotalGold);
  SettingsStore::SetString(Constants::LEVEL, totals.Level);
  SettingsStore::SetString(Constants::TOTAL_EARNINGS, totals.TotalEarning);
  SettingsStore::SetString(Constants::LEAGUE, totals.League);
  SettingsStore::SetString(Constants::GAMES_WON, totals.GamesWon);
  SettingsStore::SetString(Constants::GAME_PLAYED, totals.GamePlayed);
  SettingsStore::SetString(Constants::WIN_RATE, totals.WinRate);
  SettingsStore::SetString(Constants::PLAYER_2WIN, totals.Player2Win);
  SettingsStore::SetString(Constants::PLAYER_4WIN, totals.Player4Win);
}

}  // namespace tavlora
