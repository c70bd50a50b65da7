#pragma once

#include <string>

#include "frontend/profile/cached_own_picture.h"
#include "frontend/shared/totals.h"
#include "frontend/shared/web_picture.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The stored profile wherever the menu shows it: the header, and the card behind it.
class ProfileCard {
 public:
  explicit ProfileCard(Object canvas) : canvas_(std::move(canvas)) {}

  void Open() const { ImageProfilePopup.Show(); }
  void Close() const { ImageProfilePopup.Hide(); }

  void LoadData();
  void ShowTotals(const Totals& totals) const;
  void ShowGold(const std::string& gold) const { GoldCounterLabel.Set(gold); }
  Picture OwnPicture() const { return PlayerImage.picture(); }

 private:
  const Object canvas_;
  const Object ImageProfilePopup = canvas_.Find("ImageProfilePopup");

  const ui::Text UserName = canvas_.Find("ProfileHeader/UserName");
  const ui::Text HeaderLevel = canvas_.Find("HeaderLevel");
  const ui::Text GoldCounterLabel = canvas_.Find("GoldCounterLabel");
  const Object OnlineLine = canvas_.Find("OnlineLine");
  const ui::Text OnlinePlayers = OnlineLine.Find("OnlinePlayers");
  const ui::Text OnlineTables = OnlineLine.Find("OnlineTables");

  const ui::Text UserNameProfile = ImageProfilePopup.Find("UserNameProfile");
  const ui::Text ProfileUserId = ImageProfilePopup.Find("ProfileUserId");
  const ui::Text PlayerId = ImageProfilePopup.Find("PlayerId");
  const ui::Text CountryName = ImageProfilePopup.Find("CountryName");
  const ui::Text Level = ImageProfilePopup.Find("Level");
  const ui::Text League = ImageProfilePopup.Find("League");
  const ui::Text TotalEarning = ImageProfilePopup.Find("TotalEarning");
  const ui::Text CurrentGold = ImageProfilePopup.Find("CurrentGold");
  const ui::Text GamesWon = ImageProfilePopup.Find("GamesWon");
  const ui::Text WinRate = ImageProfilePopup.Find("WinRate");
  const ui::Text Player2Win = ImageProfilePopup.Find("Player2Win");
  const ui::Text Player4Win = ImageProfilePopup.Find("Player4Win");
  const ui::Text PrivateTableWin = ImageProfilePopup.Find("PrivateTableWin");

  CachedOwnPicture& PlayerImage =
      canvas_.Find("ProfileHeader/PlayerImage")
          .Add<CachedOwnPicture>(ImageProfilePopup.Find("ProfilePlayerImage"));
  WebPicture& ProfileCountryImage = WebPicture::On(ImageProfilePopup.Find("ProfileCountryImage"));
  WebPicture& ProfileEditCountryImage = WebPicture::On(canvas_.Find("ProfileEditCountryImage"));
};

}  // namespace tavlora
