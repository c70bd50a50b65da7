#pragma once

#include <string>

#include "frontend/profile/cached_own_picture.h"
#include "frontend/shared/totals.h"
#include "frontend/shared/web_picture.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The stored profile wherever the menu shows it: the header, and the card behind it. The card is
// made when it is first opened, and filled from the stored profile then; its texts do nothing
// until that.
class ProfileCard {
 public:
  explicit ProfileCard(Object canvas);
  ProfileCard(const ProfileCard&) = delete;
  ProfileCard& operator=(const ProfileCard&) = delete;

  void Open() const { ImageProfilePopup.Show(); }
  void Close() const { ImageProfilePopup.Hide(); }

  void LoadData();
  void ShowTotals(const Totals& totals) const;
  void ShowGold(const std::string& gold) const;
  Picture OwnPicture() const { return PlayerImage.picture(); }

 private:
  void FindCard(const Object& card);
  void LoadCard(const Preferences::UserProfile& profile);

  const Object canvas_;
  const Object ImageProfilePopup = canvas_.Find("ImageProfilePopup");

  const ui::Text UserName = canvas_.Find("ProfileHeader/UserName");
  const ui::Text HeaderLevel = canvas_.Find("HeaderLevel");
  const ui::Text GoldCounterLabel = canvas_.Find("GoldCounterLabel");
  const Object OnlineLine = canvas_.Find("OnlineLine");
  const ui::Text OnlinePlayers = OnlineLine.Find("OnlinePlayers");
  const ui::Text OnlineTables = OnlineLine.Find("OnlineTables");
  CachedOwnPicture& PlayerImage = canvas_.Find("ProfileHeader/PlayerImage").Add<CachedOwnPicture>();

  ui::Text UserNameProfile;
  ui::Text ProfileUserId;
  ui::Text PlayerId;
  ui::Text CountryName;
  ui::Text Level;
  ui::Text League;
  ui::Text TotalEarning;
  ui::Text CurrentGold;
  ui::Text GamesWon;
  ui::Text WinRate;
  ui::Text Player2Win;
  ui::Text Player4Win;
  ui::Text PrivateTableWin;
  WebPicture* ProfileCountryImage = nullptr;
};

}  // namespace tavlora
