#include "frontend/profile/profile_card.h"

#include "core/constants.h"
#include "core/preferences.h"

namespace tavlora {

ProfileCard::ProfileCard(Object canvas) : canvas_(std::move(canvas)) {
  ImageProfilePopup.WhenMade([this](const Object& card) {
    FindCard(card);
    LoadCard(Preferences::GetProfileOrGuest());
  });
}

void ProfileCard::FindCard(const Object& card) {
  UserNameProfile = card.Find("UserNameProfile");
  ProfileUserId = card.Find("ProfileUserId");
  PlayerId = card.Find("PlayerId");
  CountryName = card.Find("CountryName");
  Level = card.Find("Level");
  League = card.Find("League");
  TotalEarning = card.Find("TotalEarning");
  CurrentGold = card.Find("CurrentGold");
  GamesWon = card.Find("GamesWon");
  WinRate = card.Find("WinRate");
  Player2Win = card.Find("Player2Win");
  Player4Win = card.Find("Player4Win");
  PrivateTableWin = card.Find("PrivateTableWin");
  ProfileCountryImage = &WebPicture::On(card.Find("ProfileCountryImage"));
  PlayerImage.ShowOnCard(card.Find("ProfilePlayerImage"));
}

void ProfileCard::LoadData() {
  const Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  UserName.Set(profile.userName);
  OnlinePlayers.Set(std::to_string(profile.OnlinePlayers));
  OnlineTables.Set(std::to_string(profile.OnlineTables));
  OnlineLine.SetActive(!Constants::Offline);
  PlayerImage.Show(profile.photo);
  LoadCard(profile);
}

void ProfileCard::LoadCard(const Preferences::UserProfile& profile) {
  UserNameProfile.Set(profile.userName);
  ProfileUserId.Set(profile.userId);
  PlayerId.Set(profile.playerId);
  CountryName.Set(profile.countryName);
  PrivateTableWin.Set(profile.PrivateTableWin);
  ShowTotals(TotalsOf(profile));
  if (ProfileCountryImage) ProfileCountryImage->DownloadImgFromURL(profile.countryFlag);
}

void ProfileCard::ShowGold(const std::string& gold) const {
  GoldCounterLabel.Set(gold);
  CurrentGold.Set(gold);
}

void ProfileCard::ShowTotals(const Totals& totals) const {
  ShowGold(totals.TotalGold);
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
