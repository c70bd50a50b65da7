#pragma once

#include <optional>
#include <string>

#include "frontend/profile/cached_own_picture.h"
#include "frontend/shared/totals.h"
#include "frontend/shared/web_picture.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The stored profile wherever the menu shows it: the header, and the card behind it. The card is
// made when it is first opened, and filled from the stored profile then; until that, only the
// header shows what changes.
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
  // The card's own texts and pictures.
  struct Face {
    explicit Face(Object made) : card(std::move(made)) {}

    const Object card;
    const ui::Text UserNameProfile = card.Find("UserNameProfile");
    const ui::Text ProfileUserId = card.Find("ProfileUserId");
    const ui::Text PlayerId = card.Find("PlayerId");
    const ui::Text CountryName = card.Find("CountryName");
    const ui::Text Level = card.Find("Level");
    const ui::Text League = card.Find("League");
    const ui::Text TotalEarning = card.Find("TotalEarning");
    const ui::Text CurrentGold = card.Find("CurrentGold");
    const ui::Text GamesWon = card.Find("GamesWon");
    const ui::Text WinRate = card.Find("WinRate");
    const ui::Text Player2Win = card.Find("Player2Win");
    const ui::Text Player4Win = card.Find("Player4Win");
    const ui::Text PrivateTableWin = card.Find("PrivateTableWin");
    WebPicture& ProfileCountryImage = WebPicture::On(card.Find("ProfileCountryImage"));
  };

  void LoadCard(const Preferences::UserProfile& profile) const;

  const Object canvas_;
  const Object ImageProfilePopup = canvas_.Find("ImageProfilePopup");

  const ui::Text UserName = canvas_.Find("ProfileHeader/UserName");
  const ui::Text HeaderLevel = canvas_.Find("HeaderLevel");
  const ui::Text GoldCounterLabel = canvas_.Find("GoldCounterLabel");
  const Object OnlineLine = canvas_.Find("OnlineLine");
  const ui::Text OnlinePlayers = OnlineLine.Find("OnlinePlayers");
  const ui::Text OnlineTables = OnlineLine.Find("OnlineTables");
  CachedOwnPicture& PlayerImage = canvas_.Find("ProfileHeader/PlayerImage").Add<CachedOwnPicture>();

  // Empty until the card is made.
  std::optional<Face> face_;
};

}  // namespace tavlora
