/*
 * Brings several phones to one server and checks who is seated with whom, under which terms and at
 * what price. Hosts and seekers set their terms in the popup, and others join them by matching
 * terms or by code. Gold is compared through GoldLeft, which waits for the first turn, so it can
 * be asked of a table once all its seats are taken.
 */
#include "frontend/menu/menu_test.h"

namespace tavlora::testing {
namespace {

using Tables = MenuTest;

TEST_F(Tables, StrangersMeetOnlyWhenKindRulesAndBetAgree) {
  const auto seek = [&](const char* button, const std::string& rules, int bet) {
    Phone& phone = GuestInPopup(button);
    Offer(phone, "Classic" + rules, bet);
    phone.Tap("ButtonPlay");
    EXPECT_THAT(Arrival(phone), ::testing::HasSubstr(rules + " " + std::to_string(bet)));
    return &phone;
  };
  // Each of the next three searches differs from this one in a single term, the bet, the rules or
  // the kind, and so opens a room of its own. The last agrees in all three and takes the free
  // seat: five searches, four rooms.
  Phone* first = seek("Button1On1", "Quick", 200);
  seek("Button1On1", "Quick", 100);
  seek("Button1On1", "Master", 200);
  seek("Button4Players", "Quick", 200);
  Phone* second = seek("Button1On1", "Quick", 200);

  EXPECT_EQ(world.server().RoomCount(), 4);
  EXPECT_EQ(GoldLeft(*first), 2300);
  EXPECT_EQ(GoldLeft(*second), 2300);
}

TEST_F(Tables, WhoJoinsByCodePlaysByTheTablesTermsWhateverTheyChoseBefore) {
  Phone& host = GuestInPopup("ButtonPrivateTable");
  Offer(host, "ClassicMaster", 300);
  host.Choose("NoOfPlayers", 2);
  const std::string code = TableCode(host);
  EXPECT_THAT(code, ::testing::MatchesRegex("[0-8]{7}"));

  Phone& guest = Guest(300);
  // Leaves team play switched on from the offline popup; the private table must still open without
  // it.
  guest.Tap("ButtonPlayOffline");
  guest.Tap("ButtonTeamUpModeDisable");
  guest.Tap("ButtonClosePopup");
  OpenTablePopup(world, guest, "ButtonPrivateTable");
  Offer(guest, "ClassicQuick", 200);
  JoinWithCode(guest, code);
  EXPECT_EQ(Arrival(guest), "private_table Master 300 x3");
}

TEST_F(Tables, ACodeThatIsUnknownTooDearOrFullSeatsNobody) {
  Phone& host = GuestInPopup("ButtonPrivateTable");
  Offer(host, "ClassicMode", 300);
  host.Tap("CreateTable");
  const std::string code = TableCode(host);

  Phone& poor = GuestInPopup("ButtonPrivateTable", 299);
  poor.Tap("JoinTable");
  EXPECT_FALSE(poor.Sees("LoaderPanel"));
  // Codes use the digits 0 to 8, so no table can have this one.
  JoinWithCode(poor, "9999999");
  EXPECT_EQ(ReadMessage(world, poor), "Invalid code");
  JoinWithCode(poor, code);
  EXPECT_EQ(ReadMessage(world, poor), "Please Buy Gold");

  JoinPrivateTable(world, Guest(), code);
  // Waits until the game has begun, which the refusal of the late guest depends on; 2500 less the
  // bet of 300 leaves 2200.
  EXPECT_EQ(GoldLeft(host), 2200);
  Phone& late = GuestInPopup("ButtonPrivateTable");
  JoinWithCode(late, code);
  AwaitSight(world, late, "TextMessage");
  EXPECT_EQ(late.Text("TextMessage"), "This game has already begun");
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
    EXPECT_EQ(Arrival(partner), "team_up Quick 200 x4 in teams");
    phones.insert(phones.end(), {&opener, &partner});
  }
  // Asked after the loop, since no turn comes until both pairs, four players, sit at the table.
  for (Phone* phone : phones) EXPECT_EQ(GoldLeft(*phone), 2300);
}

}  // namespace
}  // namespace tavlora::testing
