/*
 * Walks from the menu's launch buttons towards a table and checks the gold rules, the bet
 * controls, and what a lost or missing connection does to a step under way. The tests take fresh
 * guests, or a phone without a login for the offline menu, so the starting gold is known. A
 * refusal is read from the message on the phone; where play begins, the launch settings of the
 * game scene are compared.
 */
#include "frontend/menu/menu_test.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Launch = MenuTest;

TEST_F(Launch, EachButtonNeedsItsMinimumOfGold) {
  struct Case {
    const char* button;
    int minimum;
  };
  const Case cases[] = {{"Button1On1", 100},
                        {"Button4Players", 100},
                        {"ButtonPrivateTable", 100},
                        {"ButtonTeamUp", 500}};
  // The amounts stand at and just under the limits: 99 opens nothing, 100 opens the first three,
  // 499 still keeps ButtonTeamUp shut and 500 opens all four.
  for (const int gold : {0, 99, 100, 499, 500}) {
    Phone& phone = Guest(gold);
    for (const auto& [button, minimum] : cases) {
      SCOPED_TRACE(std::string(button) + " with " + std::to_string(gold));
      if (gold >= minimum) {
        OpenTablePopup(world, phone, button);
        phone.Tap("ButtonClosePopup");
      } else {
        phone.Tap(button);
        EXPECT_EQ(ReadMessage(world, phone),
                  "Please Buy Gold Minimum " + std::to_string(minimum) + " Gold Is Required");
      }
      EXPECT_FALSE(phone.Sees("ClassicMode"));
    }
    phone.Stop();
  }
}

TEST_F(Launch, StepperAndDropdownSetTheOneBetWhichTheGoldMustCover) {
  Phone& phone = GuestInPopup("Button1On1", 300);
  phone.Tap("MinusGoldAmount");
  EXPECT_EQ(phone.Text("BetAmount"), "100");
  // Five taps from 100 would make 600, but the stepper stops at 300, the gold this guest has.
  Offer(phone, "ClassicMode", 600);
  EXPECT_EQ(phone.Text("BetAmount"), "300");

  // The dropdown is not held to the gold: one step below its entry is 400, still more than 300, so
  // the refusal comes at ButtonPlay.
  phone.Choose("BetDropDownList", 2);
  phone.Tap("MinusGoldAmount");
  EXPECT_EQ(phone.Text("BetAmount"), "400");
  phone.Tap("ButtonPlay");
  EXPECT_EQ(ReadMessage(world, phone), "Please Buy Gold");

  phone.Tap("MinusGoldAmount");
  phone.Tap("ButtonPlay");
  EXPECT_EQ(Arrival(phone), "one_on_one Classic 300 x2");
}

TEST_F(Launch, NoOtherPopupOpensATableThatThePlayerCannotPayFor) {
  Phone& phone = Guest(500);
  for (const auto& [button, play] : {std::pair{"Button4Players", "ButtonPlay"},
                                     {"ButtonPrivateTable", "CreateTable"},
                                     {"ButtonTeamUp", "CreateTable"}}) {
    OpenTablePopup(world, phone, button);
    phone.Choose("BetDropDownList", 3);
    phone.Tap(play);
    EXPECT_EQ(ReadMessage(world, phone), "Please Buy Gold") << button;
    phone.Tap("ButtonClosePopup");
  }
  // A refusal that came after the room was made would show here as a room left on the server.
  EXPECT_EQ(world.server().RoomCount(), 0);
}

TEST_F(Launch, AReconnectionCarriesOnWithAnOpenPopupButNotWithAClosedOne) {
  Phone& phone = Guest();
  const auto drop_and_return = [&] {
    phone.Network(false);
    AwaitSight(world, phone, "InternetConnectionLosePopup");
    phone.Network(true);
    Await(world, "the connection", [&] { return !phone.Sees("InternetConnectionLosePopup"); });
    // A launch that wrongly carried on after the return would have this second to show its popup.
    world.Wait(1);
  };
  OpenTablePopup(world, phone, "Button4Players");
  phone.Tap("ButtonClosePopup");
  drop_and_return();
  EXPECT_FALSE(phone.Sees("ClassicMode"));

  OpenTablePopup(world, phone, "Button4Players");
  drop_and_return();
  phone.Tap("ButtonPlay");
  EXPECT_EQ(Arrival(phone), "four_player Classic 100 x4");
}

TEST_F(Launch, TheOfflineMenuGoesOnlineAsAGuestOnceItCan) {
  world.server().Stop();
  Phone& phone = world.AddPhone();
  AwaitSight(world, phone, "ButtonOffline");
  phone.Tap("ButtonOffline");
  phone.Tap("Button1On1");
  phone.Tap("ButtonCloseGoOnline");
  EXPECT_FALSE(phone.Sees("LoaderPanel"));

  const auto go_online = [&] {
    phone.Tap("ButtonTeamUp");
    phone.Tap("GoOnlineButton");
  };
  go_online();
  EXPECT_NE(ReadMessage(world, phone), "");
  world.server().Start();
  phone.Network(false);
  go_online();
  EXPECT_EQ(ReadMessage(world, phone), "No Internet Connection");
  phone.Network(true);
  // Server and network are both back, yet nothing may log in by itself: the two failed attempts
  // have to be over, not waiting for a connection.
  world.Wait(11);
  EXPECT_TRUE(phone.Stored("user_profile").IsNone());

  go_online();
  Await(world, "a profile", [&] { return !phone.Stored("user_profile").IsNone(); });
  EXPECT_EQ(world.server().GoldOf(UserOf(phone)), 2500);
  JoinRandomTable(world, phone, 2, "Classic");
}

TEST_F(Launch, SharingAndRatingLeadToTheStore) {
  Phone& phone = Guest();
  phone.Tap("ButtonOptions");
  phone.Tap("ButtonRateUS");
  EXPECT_THAT(phone.DeviceUse(), Contains("open https://tavlora.example/get"));
  phone.Tap("OptionsPanel/ButtonClose");
  phone.Tap("ButtonInvite");
  AwaitSight(world, phone, "ButtonShare");
  phone.Tap("ButtonShare");
  EXPECT_THAT(phone.DeviceUse(),
              Contains(HasSubstr("to beat me in Tavlora!\nhttps://tavlora.example/get")));
}

}  // namespace
}  // namespace tavlora::testing
