/*
 * Plays the login scene on the phones of a test world, against a server that a test can stop,
 * start and reconfigure. The fixture waits for the scene first, so a test begins with its buttons
 * in place. From there a test taps and types by widget name, then checks what the phone shows or
 * stores and what the server keeps. Server and network are switched between taps, so the order of
 * the lines decides which failure a login meets.
 */
#include <gmock/gmock.h>

#include "support/offline_phone.h"
#include "support/online_steps.h"

namespace tavlora::testing {
namespace {

using ::testing::HasSubstr;

class LoginTest : public ::testing::Test {
 protected:
  LoginTest() { AwaitScene(world, phone, "Login"); }

  std::string Message() { return ReadMessage(world, phone); }

  World world;
  // Stands after world because members are initialised in order of declaration and this one calls
  // world.
  Phone& phone = world.AddPhone();
};

TEST_F(LoginTest, AGuestHasTheSameAccountAfterARestartOfPhoneAndServer) {
  LogInAsGuest(world, phone);
  const std::string user = UserOf(phone);
  EXPECT_EQ(world.server().GoldOf(user), 2500);
  EXPECT_EQ(phone.Stored("FacebookLogin"), "false");

  phone.Restart();
  world.server().Stop();
  world.server().Start();
  LogInAsGuest(world, phone);
  EXPECT_EQ(UserOf(phone), user);
  // A guest on a new phone gets another account, so the match above is no sign of a server that
  // hands everyone the same one.
  EXPECT_NE(UserOf(*LogInGuests(world, 1)[0]), user);
}

TEST_F(LoginTest, SigningInOnAnotherPhoneLogsThisOneOutWithAMessageShownOnce) {
  SignIn(world, phone, "Mira Sol");
  Phone& other = world.AddPhone();
  // Case and spacing differ from the first sign-in, yet both spellings must lead to one account,
  // or the first phone would not be logged out.
  SignIn(world, other, " mira  sol");
  EXPECT_EQ(UserOf(other), UserOf(phone));

  AwaitScene(world, phone, "Login");
  EXPECT_EQ(Message(), "You have logged in on another phone");
  // The stored copy is gone once the message has been shown, so it cannot come back at the next
  // login scene.
  EXPECT_TRUE(phone.Stored("LogoutMessage").IsNone());
  LogInAsGuest(world, phone);
  EXPECT_NE(UserOf(phone), UserOf(other));
}

// The field takes no more of a name than the account keeps, and refuses what the account would.
TEST_F(LoginTest, ASignInNameIsTheOneTypedWithinTheRuleOfNames) {
  phone.Tap("ButtonFb");
  AwaitSight(world, phone, "TestSignIn");
  for (const auto& [name, complaint] :
       {std::pair{"", "Enter name"},
        {"Ann\u202e", "A name cannot hold control or text direction characters"}}) {
    phone.Type("InputSignInName", name);
    phone.Tap("ButtonSignIn");
    EXPECT_EQ(phone.Text("SignInHint"), complaint);
  }
  // Twenty-six characters go in and the first fifteen stay, which cuts the name after "Nam".
  phone.Type("InputSignInName", "Xavier-Long-Name-Of-Twenty");
  EXPECT_EQ(phone.Text("InputSignInName"), "Xavier-Long-Nam");
  EXPECT_EQ(phone.Text("InputSignInName/FieldCount"), "15/15");
  phone.Tap("ButtonSignIn");
  AwaitScene(world, phone, "Menu");
  EXPECT_EQ(phone.Stored("USER_NAME"), "Xavier-Long-Nam");
}

TEST_F(LoginTest, ACancelledOrRefusedSignInSaysSoAndLeavesTheGameRunning) {
  world.server().WriteConfig(R"({"testSignIn": false})");
  phone.Tap("ButtonFb");
  AwaitSight(world, phone, "TestSignIn");
  phone.Tap("ButtonSignIn");
  EXPECT_TRUE(phone.Sees("SignInHint"));
  phone.Back();
  EXPECT_EQ(Message(), "Login Failed");

  phone.Tap("ButtonFb");
  AwaitSight(world, phone, "TestSignIn");
  phone.Type("InputSignInName", "Mira");
  phone.Tap("ButtonSignIn");
  EXPECT_EQ(Message(), "This server does not allow the test sign-in");

  // The poll only comes round while game time runs.
  world.server().WriteConfig(R"({"maintenance": [{"title": "Back soon"}]})");
  AwaitSight(world, phone, "MaintanaceMessage");
}

TEST_F(LoginTest, WithoutANetworkOrAServerItSaysWhyAndOffersToPlayOffline) {
  phone.Network(false);
  phone.Tap("ButtonGuestLogin");
  EXPECT_EQ(Message(), "Please Turn On Your Internet.");
  phone.Tap("ButtonFb");
  EXPECT_EQ(Message(), "No Internet Connection");

  phone.Network(true);
  world.server().Stop();
  phone.Tap("ButtonGuestLogin");
  EXPECT_THAT(Message(), HasSubstr(world.server().Url()));
  phone.Tap("ButtonOffline");
  EXPECT_EQ(phone.Scene(), "Menu");
}

TEST_F(LoginTest, TheOfflineMenuShowsNothingOfTheLastAccount) {
  SignIn(world, phone, "Mira");
  world.server().Stop();
  phone.Restart();
  GoToOfflineMenu(phone);
  EXPECT_EQ(phone.Text("UserName"), "Guest");
  EXPECT_EQ(phone.Text("GoldCounterLabel"), "0");
  EXPECT_EQ(phone.Text("HeaderLevel"), "");
}

TEST_F(LoginTest, AGuestLoginThatFailedIsNotFinishedByALaterConnection) {
  world.server().Stop();
  phone.Tap("ButtonGuestLogin");
  Message();
  world.server().Start();
  // With the server back, this tap gives the abandoned guest login a connection it could finish
  // on; two seconds later there must still be no profile.
  phone.Tap("ButtonFb");
  world.Wait(2);
  EXPECT_EQ(phone.Scene(), "Login");
  EXPECT_TRUE(phone.Stored("user_profile").IsNone());
}

}  // namespace
}  // namespace tavlora::testing
