/*
 * Takes phones away from a running online match by network loss, background, surrender or a kill,
 * or takes the server away, and checks what the others see and who pays. Tests script the first
 * rolls with Dice where the position matters and let PlayTurn make the moves. Each phone shows
 * itself at seat 0, so in a game of two the opponent is at seat 2 on both. Gain gives the change
 * in gold, which settles most of the cases.
 */
#include "support/table_test.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;

class Absence : public TableTest {
 protected:
  // These dice make a short quick game.
  Absence() : TableTest({.seed = 81}) {}
};

TEST_F(Absence, APhoneThatDropsInMidMoveRejoinsAndPlaysToTheEnd) {
  Start(2, "Quick");
  Phone& mover = *phones[0];
  world.server().Dice({6, 5, 6});
  PlayTurn(world, phones);
  mover.Tap("Dice");
  Await(world, "the walk", [&] { return mover.Board().seats[0].pins[0] > 1; });
  // The 5 walks the pin from 1 to 6, and the network must go while it is still between the two.
  // Otherwise the test would no longer cover a drop in mid-move.
  ASSERT_LT(mover.Board().seats[0].pins[0], 6);
  mover.Network(false);
  AwaitSight(world, mover, "InternetConnectionLosePopup");

  PlayTurn(world, {phones[1]});
  mover.Network(true);
  AwaitReturn(mover);
  EXPECT_THAT(mover.Board().seats[0].pins, ElementsAre(6, -1, -1, -1));
  EXPECT_THAT(mover.Board().seats[2].pins, ElementsAre(1, -1, -1, -1));

  world.SetStep(0.7);
  PlayToResult(world, phones, "Quick");
  // One wins 100 and the other loses 100, whichever it is, so the product is -10000 either way.
  EXPECT_EQ(Gain(*phones[0]) * Gain(*phones[1]), -100 * 100);
}

TEST_F(Absence, ADropBeforeThePickKeepsTheNumber) {
  Start(2);
  Phone& mover = *phones[0];
  // The 6 offers a choice of pins, so the move waits for a pick. Were the number lost in the drop,
  // the next roll would be the 1, which brings no pin out, and the check at the end would fail.
  world.server().Dice({6, 1});
  mover.Tap("Dice");
  world.Wait(1);
  mover.Network(false);
  world.Wait(1);
  mover.Network(true);
  AwaitReturn(mover);
  PlayTurn(world, phones);
  EXPECT_THAT(phones[1]->Board().seats[2].pins, ElementsAre(1, -1, -1, -1));
}

TEST_F(Absence, ACaptureMissedWhileAwayOpensTheHomeColumnOnThatPhoneToo) {
  Start(3, "Quick");
  // The third to come sits opposite the first.
  Phone& away = *phones[2];
  // Red reaches its 16th cell, and yellow takes it there with a 2 from its start.
  world.server().Dice({6, 5, 1, 1, 5, 1, 1, 5, 6, 2, 1});
  // Red goes 1, 6, 11, 16 with its 6, 5, 5, 5, while the pairs of 1 between them bring nothing out
  // for the others.
  for (int roll = 0; roll < 8; ++roll) PlayTurn(world, phones, "Quick");
  away.Network(false);
  // With its 6 and 2 yellow goes to its cell 3, which is red's 16. The capture earns another roll,
  // the 1, which is tapped below while the third phone is still away.
  for (int roll = 0; roll < 2; ++roll) PlayTurn(world, {phones[1]}, "Quick");
  phones[1]->Tap("Dice");
  world.Wait(3);
  away.Network(true);
  AwaitReturn(away);
  EXPECT_TRUE(away.Board().seats[3].captured);
}

TEST_F(Absence, EachTripToTheBackgroundIsARedBallAndTheSixthEndsTheMatch) {
  Start(2);
  Phone& away = *phones[1];
  for (int trip = 1; trip <= 5; ++trip) {
    away.Focus(false);
    world.Wait(1);
    away.Focus(true);
    world.Wait(0.5);
    // Balls are numbered from 0, so the fifth trip lights RedBall_4.
    EXPECT_TRUE(away.Sees("gamePlayers_0/RedBall_" + std::to_string(trip - 1)));
  }
  world.server().Dice({2});
  PlayTurn(world, phones);
  EXPECT_TRUE(phones[0]->Sees("gamePlayers_2/RedBall_4"));
  away.Focus(false);
  AwaitSight(world, *phones[0], "WinPopup");
  away.Focus(true);
  AwaitScene(world, away, "Menu");
  EXPECT_EQ(Gain(away), -100);
}

TEST_F(Absence, ALeaverForfeitsTheBetAndTheOthersPlayOn) {
  Start(3);
  GiveUp(*phones[0]);
  PlayTurn(world, phones);
  // The third to come sits opposite the first.
  EXPECT_TRUE(phones[2]->Sees("LeftPlayerPanel_2"));
  EXPECT_FALSE(phones[2]->Board().seats[2].playing);
  GiveUp(*phones[2]);
  AwaitSight(world, *phones[1], "WinPopup");
  // The one who stays gets the pot of 300, which is 200 more than its own bet.
  EXPECT_THAT((std::array{Gain(*phones[0]), Gain(*phones[2]), Gain(*phones[1])}),
              ElementsAre(-100, -100, 200));
}

TEST_F(Absence, APhoneThatNeverComesBackLosesItsTurnsAndThenTheMatch) {
  Start(2);
  phones[1]->Kill();
  world.SetStep(0.7);
  PlayToResult(world, {phones[0]});
  // The popup names the whole pot of two bets, whereas Gain leaves out the winner's own 100.
  EXPECT_EQ(phones[0]->Text("WinningBetAmount"), "200");
  EXPECT_EQ(Gain(*phones[0]), 100);
}

TEST_F(Absence, AResultMissedWhileAwayIsShownOnTheReturn) {
  Start(2);
  phones[1]->Network(false);
  GiveUp(*phones[0]);
  phones[1]->Network(true);
  AwaitSight(world, *phones[1], "WinPopup");
  EXPECT_FALSE(phones[1]->Sees("LoaderPanel"));
}

TEST_F(Absence, AMatchLostInAServerCrashIsRefunded) {
  Start(2);
  world.server().Stop();
  world.Wait(3);
  world.server().Start();
  for (Phone* phone : phones) {
    AwaitScene(world, *phone, "Menu");
    EXPECT_EQ(Gain(*phone), 0);
  }
}

TEST_F(Absence, ATableWhoseRefereeFailsSaysSoAndSendsItsPhonesToTheMenuAtNoCost) {
  Start(2);
  world.server().BreakDie();
  for (Phone* phone : phones) {
    // Just the phone whose turn it is can roll and so run into the broken die, yet both must be
    // told.
    if (phone->Board().canRoll) phone->Tap("Dice");
  }
  for (Phone* phone : phones) {
    AwaitSight(world, *phone, "ResponsePopup");
    EXPECT_EQ(phone->Text("ResponsePopup/TextMessage"),
              "Something went wrong at this table. It is closed, at no cost.");
    phone->Tap("ResponsePopup/ok");
    AwaitScene(world, *phone, "Menu");
    EXPECT_EQ(Gain(*phone), 0);
  }
}

TEST_F(Absence, WhoFindsNoOpponentIsToldAndLeavesAtNoCost) {
  Phone& phone = *LogInGuests(world, 1).front();
  JoinRandomTable(world, phone, 2, "Classic");
  world.SetStep(1);
  world.Wait(62);
  phone.Tap("ResponsePopup/ok");
  world.Wait(1);
  phone.Tap("ButtonStopSearching");
  ConfirmExit(phone);
  EXPECT_EQ(Gain(phone), 0);
  // The table that was waited at must not stay behind on the server.
  EXPECT_EQ(world.server().RoomCount(), 0);
}

}  // namespace
}  // namespace tavlora::testing
