#include "frontend/profile/profile_card.h"

#include "core/constants.h"
#include "core/preferences.h"

namespace tavlora {

void ProfileCard::LoadData() {
  const Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  UserName.Set(profile.userName);
  UserNameProfile.Set(profile.userName);
  ProfileUserId.Set(profile.userId);
  PlayerId.Set(profile.playerId);
  CountryName.Set(profile.countryName);
  PrivateTableWin.Set(profile.PrivateTableWin);
  OnlinePlayers.Set(std::to_string(profile.OnlinePlayers));
  OnlineTables.Set(std::to_string(profile.OnlineTables));
  OnlineLine.SetActive(!Constants::Offline);
  ShowTotals(TotalsOf(profile));

  PlayerImage.Show(profile.photo);
  ProfileCountryImage.DownloadImgFromURL(profile.countryFlag);
  ProfileEditCountryImage.DownloadImgFromURL(profile.countryFlag);
}

void ProfileCard::ShowTotals(const Totals& totals) const {
  ShowGold(totals.TotalGold);
  CurrentGold.Set(totals.TotalGold);
  HeaderLevel.Set(totals.Level);
  Level.Set(totals.Level);
  League.Set(totals.League);
  TotalEarning.Set(totals.TotalEarning);
  GamesWon.Set(totals.GamesWon.str() + " of " + totals.GamePlayed.str());
  WinRate.Set(totals.WinRate);
  Player2Win.Set(totals.Player2Win);
  Player4Win.Set(totals.Player4Win);
}

}  // namespace tavlora
