#include "frontend/menu/menu_test.h"

namespace tavlora::testing {
namespace {

class Tables : public MenuTest {
 protected:
  Phone& GuestInPopup(const std::string& button, int gold = 2500) {
    Phone& phone = Guest(gold);
    OpenTablePopup(world, phone, button);
    return phone;
  }

  Phone& Seeker(const std::string& button, const std::string& mode_button, int bet) {
    Phone& phone = GuestInPopup(button);
    Offer(phone, mode_button, bet);
    phone.Tap("ButtonPlay");
    AwaitScene(world, phone, "GamePlay");
    return phone;
  }
};

TEST_F(Tables, StrangersMeetOnlyWhenKindRulesAndBetAgree) {
  Phone& first = Seeker("Button1On1", "ClassicQuick", 200);
  Seeker("Button1On1", "ClassicQuick", 100);
  Seeker("Button1On1", "ClassicMaster", 200);
  Phone& of_four = Seeker("Button4Players", "ClassicQuick", 200);
  Phone& second = Seeker("Button1On1", "ClassicQuick", 200);

  EXPECT_EQ(world.server().RoomCount(), 4);
  EXPECT_EQ(of_four.Text("WinningAmount"), "800 k Gold");
  for (Phone* phone : {&first, &second}) {
    EXPECT_EQ(Terms(*phone), "Quick, teams: No, 400 k Gold");
    EXPECT_EQ(world.server().GoldOf(UserOf(*phone)), 2300);
  }
}

TEST_F(Tables, WhoJoinsByCodePlaysByTheTablesTermsWhateverTheyChoseBefore) {
  Phone& host = GuestInPopup("ButtonPrivateTable");
  Offer(host, "ClassicMaster", 300);
  host.Choose("NoOfPlayers", 1);
  const std::string code = TableCode(host);
  EXPECT_THAT(code, ::testing::MatchesRegex("[0-8]{7}"));

  Phone& guest = Guest(300);
  guest.Tap("ButtonPlayOffline");
  guest.Tap("ButtonTeamUpModeDisable");
  guest.Tap("ButtonClosePopup");
  OpenTablePopup(world, guest, "ButtonPrivateTable");
  Offer(guest, "ClassicQuick", 200);
  JoinWithCode(guest, code);
  AwaitScene(world, guest, "GamePlay");
  EXPECT_EQ(guest.Text("WinningAmount"), "600 k Gold");
  EXPECT_EQ(Terms(guest), "Master, teams: No, 600 k Gold");
  EXPECT_EQ(Terms(host), "Master, teams: No, 600 k Gold");
}

TEST_F(Tables, ACodeThatIsUnknownTooDearOrFullSeatsNobody) {
  Phone& host = GuestInPopup("ButtonPrivateTable");
  Offer(host, "ClassicMode", 300);
  host.Tap("CreateTable");
  const std::string code = TableCode(host);

  Phone& poor = GuestInPopup("ButtonPrivateTable", 299);
  poor.Tap("JoinTable");
  EXPECT_FALSE(poor.Sees("LoaderPanel"));
  JoinWithCode(poor, "9999999");
  EXPECT_EQ(ReadMessage(world, poor), "Invalid code");
  JoinWithCode(poor, code);
  EXPECT_EQ(ReadMessage(world, poor), "Please Buy Gold");

  JoinPrivateTable(world, Guest(), code);
  Phone& late = GuestInPopup("ButtonPrivateTable");
  JoinWithCode(late, code);
  AwaitSight(world, late, "TextMessage");
  EXPECT_THAT(late.Text("TextMessage"), ::testing::ContainsRegex("full|closed"));
  world.Wait(1.2);
  EXPECT_FALSE(late.Sees("ClassicMode"));
  EXPECT_EQ(late.Scene(), "Menu");
  EXPECT_EQ(world.server().RoomCount(), 1);
}

TEST_F(Tables, ASearchThatWasGivenUpStaysQuietWhenOtherTablesOpen) {
  Phone& by_button = GuestInPopup("ButtonPrivateTable");
  Phone& by_key = GuestInPopup("ButtonPrivateTable");
  JoinWithCode(by_button, "9999999");
  JoinWithCode(by_key, "9999999");
  ReadMessage(world, by_button);
  by_key.Back();

  OpenPrivateTable(world, Guest(), 2, "Classic");
  world.Wait(1);
  EXPECT_FALSE(by_button.Sees("TextMessage"));
  EXPECT_FALSE(by_key.Sees("TextMessage"));
}

TEST_F(Tables, PartnersGetTheTermsOfTheirCodeAndMeetAnotherPair) {
  Phones phones;
  for (int pair = 0; pair < 2; ++pair) {
    Phone& opener = GuestInPopup("ButtonTeamUp");
    Offer(opener, "ClassicQuick", 200);
    opener.Tap("CreateTable");
    const std::string code = TableCode(opener);

    Phone& partner = GuestInPopup("ButtonTeamUp");
    partner.Tap("JoinTable");
    EXPECT_EQ(ReadMessage(world, partner), "Enter Code");
    JoinWithCode(partner, "12");
    EXPECT_EQ(ReadMessage(world, partner), "Invalid code");
    Offer(partner, "ClassicMaster", 500);
    JoinWithCode(partner, code);
    phones.insert(phones.end(), {&opener, &partner});
  }
  for (Phone* phone : phones) EXPECT_EQ(Terms(*phone), "Quick, teams: Yes, 800 k Gold");
}

}  // namespace
}  // namespace tavlora::testing
