/*
 * Takes the server or the network away from a logged-in guest and checks when the reconnect popup
 * covers the screen and what goes on regardless.
 */
#include <gmock/gmock.h>

#include "support/local_game.h"
#include "support/online_steps.h"

namespace tavlora::testing {
namespace {

constexpr char kPopup[] = "InternetConnectionLosePopup";

class LostConnection : public ::testing::Test {
 protected:
  void ChooseAnOnlineTable() {
    phone.Tap("Button1On1");
    AwaitSight(world, phone, "ImagePopupVariation1On1");
  }

  World world;
  Phone& phone = *LogInGuests(world, 1)[0];
};

TEST_F(LostConnection, TheMenuIsCoveredWhileTheServerIsAwayAndKeepsItsLogin) {
  ChooseAnOnlineTable();
  world.server().Stop();
  world.Wait(12);
  // Counts the popups, because twelve seconds without a server must not stack a second one.
  EXPECT_EQ(phone.Texts(kPopup).size(), 1);
  EXPECT_EQ(phone.Text(std::string(kPopup) + "/TextMsg"),
            "Disconnected From Server  Reconnecting...");

  world.server().Start();
  world.Wait(1);
  EXPECT_FALSE(phone.Sees(kPopup));
  world.Wait(12);
  EXPECT_EQ(phone.Scene(), "Menu");
}

TEST_F(LostConnection, APlayerWhoStopsWaitingCanPlayOnThePhone) {
  ChooseAnOnlineTable();
  world.server().Stop();
  world.Wait(1);
  phone.Tap(std::string(kPopup) + "/ok");
  world.Wait(12);
  // The server is still stopped, so this roll is played on the phone alone.
  LocalGame([&](const std::string& command) { return phone.Do(command); }, {}, 1).PlayRoll();
}

TEST_F(LostConnection, APlayerWhoWaitsForAnAnswerIsToldWhyAndGetsItAfterTheReconnect) {
  world.server().Stop();
  world.Wait(2);
  // No online step is under way, so the loss stays hidden until ButtonBonus needs an answer.
  EXPECT_FALSE(phone.Sees(kPopup));
  phone.Tap("ButtonBonus");
  world.Wait(2);
  EXPECT_TRUE(phone.Sees(kPopup));
  world.server().Start();
  AwaitSight(world, phone, "BonusGoldAmount");
  EXPECT_FALSE(phone.Sees(kPopup) || phone.Sees("LoaderPanel"));
}

TEST_F(LostConnection, ALocalGameGoesOnThroughADropAndTheReconnect) {
  LocalGame game([&](const std::string& command) { return phone.Do(command); }, {}, 1);
  // First the drop, with the phone also out of focus, then the return; a roll is played in each
  // state.
  for (const bool on : {false, true}) {
    phone.Network(on);
    phone.Focus(on);
    world.Wait(6);
    EXPECT_FALSE(phone.Sees(kPopup) || phone.Sees("LoaderPanel"));
    game.PlayRoll();
  }
}

}  // namespace
}  // namespace tavlora::testing
