/*
 * Writes the stored profile into the menu's header and, once it is made, into the card. LoadData
 * reads the profile and passes it to LoadCard, which sends the totals on to ShowTotals and
 * ShowGold. Each of these serves the header first and skips the card's fields while there is no
 * face, so callers need not know whether the card has been opened.
 */
#include "frontend/profile/profile_card.h"

#include "core/constants.h"
#include "core/preferences.h"

namespace tavlora {

ProfileCard::ProfileCard(Object canvas) : canvas_(std::move(canvas)) {
  ImageProfilePopup.WhenMade([this](const Object& card) {
    // The face has to exist before LoadCard runs, which would otherwise stop after the header.
    face_.emplace(card);
    PlayerImage.ShowOnCard(card.Find("ProfilePlayerImage"));
    LoadCard(Preferences::GetProfileOrGuest());
  });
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

void ProfileCard::LoadCard(const Preferences::UserProfile& profile) const {
  // Stands before the test for the face, because the totals hold the header's gold and level too.
  ShowTotals(TotalsOf(profile));
  if (!face_) return;
  face_->UserNameProfile.Set(profile.userName);
  face_->ProfileUserId.Set(profile.userId);
  face_->PlayerId.Set(profile.playerId);
  face_->CountryName.Set(profile.countryName);
  face_->PrivateTableWin.Set(profile.PrivateTableWin);
  face_->ProfileCountryImage.DownloadImgFromURL(profile.countryFlag);
}

void ProfileCard::ShowGold(const std::string& gold) const {
  GoldCounterLabel.Set(gold);
  if (face_) face_->CurrentGold.Set(gold);
}

void ProfileCard::ShowTotals(const Totals& totals) const {
  ShowGold(totals.TotalGold);
  HeaderLevel.Set(totals.Level);
  if (!face_) return;
  face_->Level.Set(totals.Level);
  face_->League.Set(totals.League);
  face_->TotalEarning.Set(totals.TotalEarning);
  // With 12 games won and 30 played this reads "12 of 30".
  face_->GamesWon.Set(totals.GamesWon.str() + " of " + totals.GamePlayed.str());
  face_->WinRate.Set(totals.WinRate);
  face_->Player2Win.Set(totals.Player2Win);
  face_->Player4Win.Set(totals.Player4Win);
}

}  // namespace tavlora
