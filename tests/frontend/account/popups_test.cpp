// Opens the popups that the menu's buttons lead to, and
// leaves a picture of each in the build's folder `shots`.

#include "frontend/account/account_test.h"

namespace tavlora::testing {
namespace {

// The way in, the popup that it leads to, and the way out.
struct Visit {
  // Has to be in sight when its turn comes, in the menu or in a popup that an earlier visit left
  // open.
  const char* opener;
  const char* popup;
  // Tapped in this order once the picture is taken. The last ones may also shut the popup beneath,
  // as ButtonCloseInvite does after ButtonCloseClaim.
  std::vector<const char*> closers = {};
};

// One without closers stays open for the next.
const Visit kTour[] = {
    {"Button1On1", "Popup1On1", {"ButtonClosePopup"}},
    {"Button4Players", "Popup4Players", {"ButtonClosePopup"}},
    {"ButtonPrivateTable", "PopupPrivateTable", {"ButtonClosePopup"}},
    {"ButtonTeamUp", "PopupTeamUp", {"ButtonClosePopup"}},
    {"ButtonPlayOffline", "PopupPlayOffline", {"ButtonClosePopup"}},
    {"ButtonOptions", "OptionsPanel"},
    {"ButtonSetting", "OnlineSettingPopup_Prefab", {"ButtonClose"}},
    {"ButtonOptions", "OptionsPanel"},
    {"ButtonRules", "RulesPopup", {"ButtonClose"}},
    {"ButtonPlayerLeague", "LeaguePanel", {"ButtonClosePlayerLeague"}},
    {"ButtonWithdraw", "WithdrawPanel", {"ButtonCloseWithdraw"}},
    {"ButtonBonus", "ImageWatchFreeVideoPopup", {"ButtonClosePopup"}},
    {"ButtonInvite", "InvitePopup"},
    {"ClaimButton", "ClaimPopup", {"ButtonCloseClaim", "ButtonCloseInvite"}},
    {"ButtonFriendsActive", "FriendList"},
    {"ButtonFriendsInactive", "ImageFriendsInactivePopup", {"ButtonClosePopup"}},
    {"Buddy", "BuddyList", {"ButtonClosePopup"}},
    {"ButtonDp", "ImageProfilePopup"},
    {"EditCountryButton", "ImageEditCountryProfilePopup", {"ButtonCloseCountry"}},
    {"EditButtonDp", "ImageEditProfilePopup", {"EditButtonClosePopup"}},
    {"ButtonDp", "ImageProfilePopup"},
    {"ButtonAccount", "MyPlayerProfile"},
    {"Btn_ChangePass", "PopupChangePassword", {"Btn_Close"}},
    {"Btn_Logout", "LogoutPopup", {"Button_Close", "Close_Btn"}},
};

// Walks through kTour in order on one phone, so a visit that fails to close its popup would spoil
// those after it.
class PopupsTest : public AccountTest {
 protected:
  static void ExpectButtonsToFitAFinger(Phone& phone) {
    for (const drive::SeenObject& object : phone.Screen().objects) {
      const auto [x, y, width, height] = object.rect;
      if (!object.button) continue;
      // The shorter side counts: a button of 200 by 60 fails.
      EXPECT_GE(std::min(width, height), 64) << object.name;
      // Only the width is checked: a button at x 500 that is 50 wide ends at 550 and fails, while
      // a row above or below the view passes.
      EXPECT_TRUE(x >= 0 && x + width <= 540) << object.name;
    }
  }

  void Tour(Phone& phone, const std::string& title) {
    // A folder for each title, so the second tour does not overwrite the pictures of the first.
    const auto shots = ProgramPath("../shots") / title;
    std::filesystem::create_directories(shots);
    for (const auto& [opener, popup, closers] : kTour) {
      SCOPED_TRACE(popup);
      Go(phone, {opener});
      // A failure here leaves Tour alone, and the test goes on with its next step. The button
      // checks below do not stop the tour, so the picture of a popup with a bad button is still
      // taken.
      ASSERT_TRUE(phone.Sees(popup) && !phone.Sees("LoaderPanel"));
      ExpectButtonsToFitAFinger(phone);
      phone.Shot(shots / (std::string(popup) + ".png"));
      for (const char* closer : closers) Go(phone, {closer});
      // Gone after its closers, or still open if it has none.
      ASSERT_EQ(phone.Sees(popup), closers.empty());
    }
  }
};

TEST_F(PopupsTest, EachOpensAndClosesWithLongNamesAndWithEmptyLists) {
  Tour(Guest(), "empty-lists");
  // This phone takes no tour. Its long name is there to fill the friends list of the next one.
  SignedIn("Maximiliane-Zoë");
  Tour(SignedIn("WWWWWWWWWWWWWWW"), "long-names");
}

}  // namespace
}  // namespace tavlora::testing
