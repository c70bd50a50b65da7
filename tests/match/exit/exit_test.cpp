/*
 * Walks phones through the ways out of a scene and checks what is asked, what closes and what it
 * costs. Offline tests need a lone OfflinePhone. Online ones go through a World, which holds the
 * server next to its phones, and they wait for a scene or a sight before they press on. Exit
 * bundles the usual path of back key, question and Yes, so a test can compare the question and
 * then look at where the phone ended up.
 */
#include <gtest/gtest.h>

#include "support/offline_phone.h"
#include "support/online_steps.h"

namespace tavlora::testing {
namespace {

const std::string kQuestion = "Are you sure want to exit the game?";

// Presses the back key and answers "Yes". Gives the question.
std::string Exit(Phone& phone) {
  phone.Back();
  // Read before the tap, because Yes takes the dialog away, and with it the scene or the whole
  // app.
  const std::string question = phone.Text("text_msg");
  phone.Tap("Button_Yes");
  return question;
}

TEST(BackKey, ClosesALaunchPopupThenAsksOnceAndThenQuits) {
  OfflinePhone phone;
  phone.Tap("ButtonPlayOffline");
  phone.Back();
  phone.Wait(0.5);
  EXPECT_FALSE(phone.Sees("ButtonPlay"));
  EXPECT_FALSE(phone.Sees("text_msg"));

  // Two presses must leave one dialog at most, so a single Button_Close has to clear text_msg.
  phone.Back();
  phone.Back();
  phone.Tap("Button_Close");
  EXPECT_FALSE(phone.Sees("text_msg"));

  for (const char* button : {"ButtonOptions", "ButtonExit"}) phone.Tap(button);
  phone.Wait(0.1);
  EXPECT_EQ(phone.Text("text_msg"), kQuestion);
  phone.Tap("Button_Yes");
  EXPECT_FALSE(phone.IsRunning());
}

TEST(BackKey, QuitsFromTheLoginSceneEvenDuringAMaintenance) {
  World world;
  Phone& phone = world.AddPhone();
  AwaitScene(world, phone, "Login");
  world.server().WriteConfig(R"({"maintenance": [{"title": "Back soon"}]})");
  AwaitSight(world, phone, "MaintanaceMessage");
  EXPECT_EQ(Exit(phone), kQuestion);
  EXPECT_FALSE(phone.IsRunning());
}

TEST(BackKey, ClosesAnOpenListAndNotItsPopupAsWell) {
  World world;
  Phone& phone = *LogInGuests(world, 1).front();
  OpenTablePopup(world, phone, "Button1On1");
  phone.Tap("BetDropDownList");
  phone.Back();
  world.Wait(0.5);
  // Option_0 belongs to the open list and ButtonPlay to the popup beneath it, so one press may
  // close only the upper layer.
  EXPECT_FALSE(phone.Sees("Option_0"));
  EXPECT_TRUE(phone.Sees("ButtonPlay"));
}

TEST(BackKey, LeavesALocalGameAsTheSeatsOfATeamGameDo) {
  OfflinePhone phone;
  for (const char* button : {"ButtonPlayOffline", "ButtonPlay", "PlayerProfileButton_0"}) {
    phone.Tap(button);
  }
  EXPECT_FALSE(phone.Sees("TeamUpLeavePlayerPopup"));
  EXPECT_EQ(Exit(phone), kQuestion);

  // Now as a team game. Button_Close dismisses the first leave popup and the second stays open, so
  // the scene check shows that opening one does not yet leave; Button_Yes does.
  for (const char* button : {"ButtonPlayOffline", "ButtonTeamUpModeDisable", "ButtonPlay",
                             "PlayerProfileButton_1", "Button_Close", "PlayerProfileButton_2"}) {
    phone.Tap(button);
  }
  EXPECT_EQ(phone.Scene(), "GamePlay");
  phone.Tap("Button_Yes");
  EXPECT_EQ(phone.Scene(), "Menu");
}

TEST(BackKey, WarnsOfTheBetOnlyWhileTheMatchRuns) {
  World world;
  const Phones phones = LogInGuests(world, 2);
  Phone& leaver = *phones[0];
  Phone& winner = *phones[1];
  JoinRandomTable(world, leaver, 2, "Classic");
  EXPECT_EQ(Exit(leaver), kQuestion);
  AwaitScene(world, leaver, "Menu");

  SitDown(world, phones, TableKind::OneOnOne);
  EXPECT_EQ(Exit(leaver), kQuestion + " You will lose your bet amount");
  AwaitScene(world, leaver, "Menu");
  AwaitSight(world, winner, "WinPopup");
  EXPECT_EQ(Exit(winner), kQuestion);
  AwaitScene(world, winner, "Menu");
  // One bet of 100 is gone from the 2500 that a guest starts with. Leaving the table that had not
  // filled cost nothing.
  EXPECT_EQ(world.server().GoldOf(UserOf(leaver)), 2400);
}

// Neither the menu button, which lies above the waiting panel, nor the back key asks again.
TEST(ExitDialog, TheLeaveQuestionOfAWaitingTableIsAnsweredBeforeAnythingElse) {
  World world;
  Phone& phone = *LogInGuests(world, 1).front();
  OpenPrivateTable(world, phone, 2, "Classic");
  phone.Tap("BackButton");
  phone.Tap("ButtonMenu");
  world.Wait(0.5);
  EXPECT_FALSE(phone.Sees("PopupMenu"));
  EXPECT_TRUE(phone.Sees("Popup_Msg"));

  phone.Back();
  world.Wait(0.5);
  EXPECT_FALSE(phone.Sees("text_msg")) << "a second exit dialog";
  EXPECT_FALSE(phone.Sees("Popup_Msg"));
  phone.Tap("ButtonMenu");
  EXPECT_TRUE(phone.Sees("PopupMenu"));
}

}  // namespace
}  // namespace tavlora::testing
