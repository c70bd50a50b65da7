/*
 * Sends challenges from Ann's phone to Ben's and checks what they see, join and pay. SignInBoth
 * comes first in a test, because Ben's gold is fixed when his account is made; ChallengeBen then
 * builds on PickBen to open a table, which sends the challenge. The tests vary Ben's gold around
 * the bet of 200 and the minimum of 100, or what Ann did with tables before.
 */
#include "frontend/menu/menu_test.h"

namespace tavlora::testing {
namespace {

// Accounts of the test sign-in are each other's friends.
class Challenge : public MenuTest {
 protected:
  void SignInBoth(int bens_gold) {
    SignIn(world, ann, "Ann");
    // Set between the two sign-ins, since it applies to accounts made from then on: Ann keeps the
    // usual gold and Ben gets this amount.
    SetStartingGold(bens_gold);
    SignIn(world, ben, "Ben");
  }

  void PickBen() {
    ann.Tap("ButtonFriendsActive");
    AwaitSight(world, ann, "Btn_Challenge");
    ann.Tap("Btn_Challenge");
    Await(world, "the popup", [&] { return ann.Sees("CreateTable") && !ann.Sees("LoaderPanel"); });
  }

  void ChallengeBen() {
    PickBen();
    Offer(ann, "ClassicMaster", 200);
    ann.Tap("CreateTable");
    // Waiting for the code makes sure the table exists; the second after it gives the challenge
    // time to reach Ben.
    TableCode(ann);
    world.Wait(1);
  }

  void LeaveTable(Phone& phone) {
    phone.Back();
    phone.Tap("Button_Yes");
    AwaitScene(world, phone, "Menu");
  }

  Phone& ann = world.AddPhone();
  Phone& ben = world.AddPhone();
};

TEST_F(Challenge, LeadsToTheChallengersTableAndItsRules) {
  SignInBoth(200);
  ChallengeBen();
  EXPECT_EQ(ben.Text("mSG"), "Ann Challenged you for a match.(Bet: 200)");
  ben.Tap("JoinNow");
  EXPECT_EQ(Arrival(ben), "private_table Master 200 x2");
  EXPECT_EQ(GoldLeft(ben), 0);
}

TEST_F(Challenge, IsForTwoWhateverTheLastTableWasFor) {
  SignInBoth(2500);
  OpenPrivateTable(world, ann, 4, "Classic");
  LeaveTable(ann);
  OpenTablePopup(world, ann, "ButtonPrivateTable");
  EXPECT_EQ(ann.Text("NoOfPlayers"), "4 players");
  EXPECT_EQ(ann.Text("CreateTable"), "Create for 4");
  ann.Tap("ButtonClosePopup");
  PickBen();
  EXPECT_EQ(ann.Text("NoOfPlayers"), "2 players");
  ann.Tap("NoOfPlayers");
  EXPECT_FALSE(ann.Sees("Option_3")) << "a challenge offers a table of four";
  EXPECT_EQ(ann.Text("CreateTable"), "Create for 2");
  ann.Tap("CreateTable");
  EXPECT_EQ(Arrival(ann), "private_table Classic 100 x2");
  world.Wait(1);
  ben.Tap("JoinNow");
  EXPECT_EQ(Arrival(ben), "private_table Classic 100 x2");
  EXPECT_EQ(GoldLeft(ben), 2400);
}

TEST_F(Challenge, ThatIsTooDearJoinsNothingAndLeavesTheMenuWorking) {
  // One short of the bet of 200 but above the minimum of 100, so the refusal is the one without an
  // amount.
  SignInBoth(199);
  ChallengeBen();
  ben.Tap("JoinNow");
  EXPECT_EQ(ReadMessage(world, ben), "Please Buy Gold");
  ben.Tap("LaterJoin");
  ben.Tap("ButtonFriendsActive");
  AwaitSight(world, ben, "Btn_Challenge");
  ben.Tap("Btn_Challenge");
  AwaitSight(world, ben, "CreateTable");
}

TEST_F(Challenge, NeedsTheMinimumOfGold) {
  SignInBoth(99);
  ChallengeBen();
  ben.Tap("JoinNow");
  world.Wait(2);
  EXPECT_EQ(ReadMessage(world, ben), "Please Buy Gold Minimum 100 Gold Is Required");
}

TEST_F(Challenge, GoesOutOnceAndNotAtAllWhenItWasAbandoned) {
  SignInBoth(2500);
  ChallengeBen();
  ben.Tap("LaterJoin");
  LeaveTable(ann);
  OpenPrivateTable(world, ann, 2, "Classic");
  LeaveTable(ann);
  PickBen();
  ann.Tap("PopupPrivateTable/ButtonClosePopup");
  ann.Tap("ImageFriendsActivePopup/ButtonClosePopup");
  OpenPrivateTable(world, ann, 2, "Classic");
  world.Wait(1);
  // Ben put the first challenge aside, so this one look covers both later tables: neither the one
  // opened next nor the one opened after the closed popup may challenge him again.
  EXPECT_FALSE(ben.Sees("JoinNow"));
}

TEST_F(Challenge, IsNotShownWithNotificationsOff) {
  SignInBoth(2500);
  for (const char* button : {"ButtonOptions", "ButtonSetting", "NotificationButton"}) {
    ben.Tap(button);
  }
  ChallengeBen();
  EXPECT_FALSE(ben.Sees("JoinNow"));
}

}  // namespace
}  // namespace tavlora::testing
