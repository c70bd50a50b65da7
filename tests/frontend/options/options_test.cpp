/*
 * Works the options panel, the settings and the rules, both from the menu and from inside a game.
 * Steps run through Tap, which presses a row of buttons in order, and results are read from the
 * phone's store, its visible widgets or the record of what it asked the device to open.
 */
#include <gmock/gmock.h>

#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class Options : public ::testing::Test {
 protected:
  void Tap(std::initializer_list<const char*> names) {
    for (const char* name : names) phone.Tap(name);
  }

  OfflinePhone phone;
};

TEST_F(Options, EachSwitchIsStoredAtOnceAndShownAgain) {
  const std::pair<const char*, const char*> switches[] = {
      {"SoundButton", "SoundOn"},
      {"NotificationButton", "NotificationOn"},
      {"VibrationButton", "VibrationOn"},
      {"GameChatButton", "GameChatOn"},
      {"NotificationFreindsOnlineButton", "NotificationFreindsOnlineOn"},
      {"AllowBuddyRequestsButton", "AllowBuddyRequestsOn"},
      {"HideOnlineStatusButton", "HideOnlineStatusOn"},
  };
  Tap({"ButtonOptions", "ButtonSetting"});
  for (const auto& [toggle, key] : switches) {
    EXPECT_EQ(phone.Stored(key), "0") << key;
    phone.Tap(toggle);
    EXPECT_EQ(phone.Stored(key), "1") << key;
  }

  // Coming back to the popup and tapping once turns the sound to "0", so the switch started from
  // the stored "1". Vibration keeps its own value.
  Tap({"ButtonClose", "ButtonOptions", "ButtonSetting", "SoundButton"});
  EXPECT_EQ(phone.Stored("SoundOn"), "0");
  EXPECT_EQ(phone.Stored("VibrationOn"), "1");
}

TEST_F(Options, TheLinksOpenTheServersPages) {
  Tap({"ButtonOptions", "ButtonSetting", "Terms_Button", "Privacy_Button"});
  const std::vector<std::string> used = phone.DeviceUse();
  for (const char* page : {"/termsofservices/index", "/privacypolicy/index"}) {
    // The start and the end of the address are matched apart, which leaves the port open.
    EXPECT_THAT(used, Contains(AllOf(StartsWith("open http://127.0.0.1:"), EndsWith(page))));
  }
}

TEST_F(Options, ThePanelStaysFiveSecondsFromItsLastShowing) {
  phone.Tap("ButtonOptions");
  phone.Wait(3);
  Tap({"ButtonClose", "ButtonOptions"});
  // The panel was first shown three seconds before this second showing. If the first count still
  // ran, it would close after 2 of these 4.8 seconds; with a new one it closes at 5, between 4.8
  // and 5.2.
  phone.Wait(4.8);
  EXPECT_TRUE(phone.Sees("OptionsPanel"));
  phone.Wait(0.4);
  EXPECT_FALSE(phone.Sees("OptionsPanel"));
}

TEST_F(Options, AGameNamesItsRulesAndOpensTheirPage) {
  Tap({"ButtonPlayOffline", "ButtonQuickMode", "ButtonTeamUpModeDisable", "ButtonPlay"});
  Tap({"ButtonMenu", "ButtonGameInfo"});
  EXPECT_EQ(phone.Text("VariationType"), "Quick");
  EXPECT_EQ(phone.Text("TeamUpType"), "Yes");

  phone.Tap("Button_Rules");
  EXPECT_TRUE(phone.Sees("PanelQuick"));
  // ButtonTeamUp is also the name of a launch button in the menu, so the path pins down the one in
  // the popup.
  phone.Tap("RulesPopup/ButtonTeamUp");
  EXPECT_TRUE(phone.Sees("PanelTeamUp"));
  EXPECT_FALSE(phone.Sees("PanelQuick"));
  phone.Tap("ButtonClose");
  EXPECT_FALSE(phone.Sees("RulesPopup"));
}

TEST_F(Options, EachVariantsRulesTellOfTheSixThatAFullYardGets) {
  Tap({"ButtonOptions", "ButtonRules"});
  for (const char* tab : {"ButtonClassic", "ButtonQuick", "ButtonMaster"}) {
    phone.Tap(tab);
    EXPECT_THAT(phone.Texts("RuleText"),
                Contains(HasSubstr("With all four in the yard, a six comes by your fourth roll.")))
        << tab;
  }
}

TEST_F(Options, AGameOffersRulesSettingsAndTheWayOut) {
  Tap({"ButtonPlayOffline", "ButtonMasterMode", "ButtonPlay", "ButtonInfo"});
  EXPECT_TRUE(phone.Sees("PanelMaster"));

  Tap({"ButtonClose", "ButtonMenu", "ButtonSettings", "SoundButton", "ButtonClose"});
  EXPECT_EQ(phone.Stored("SoundOn"), "1");

  Tap({"ButtonMenu", "ButtonExit"});
  phone.Wait(0.1);
  phone.Tap("Button_Yes");
  EXPECT_EQ(phone.Scene(), "Menu");
}

}  // namespace
}  // namespace tavlora::testing
