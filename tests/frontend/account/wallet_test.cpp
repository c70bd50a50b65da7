/*
 * Moves gold through withdrawals and referral codes and checks that the phone's label, its gold
 * tests and the server's books agree. Withdraw needs the withdrawal panel open, and Redeem the
 * invite popup, which CodeOf opens and leaves open. The remaining tests cover the video offer and
 * the account buttons of an offline phone.
 */
#include "frontend/account/account_test.h"
#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

class WalletTest : public AccountTest {
 protected:
  // In the open withdrawal panel.
  std::string Withdraw(Phone& phone, const char* gold) {
    phone.Type("WithDrawGoldAmount", gold);
    return Answer(phone, "ButtonWithdrawSubmit");
  }

  std::string CodeOf(Phone& phone) {
    Go(phone, {"ButtonInvite"});
    // Cuts off the label in front of the code. A text shorter than that label makes substr throw,
    // which fails the test.
    return phone.Text("ReferalCodeText").substr(std::string("My referral code: ").size());
  }

  std::string Redeem(Phone& phone, const std::string& code) {
    Go(phone, {"ClaimButton"});
    phone.Type("ReferCodeText", code);
    return Answer(phone, "ButtonClaimSubmit");
  }
};

TEST_F(WalletTest, AWithdrawalIsCheckedOnBothSidesAndTakesTheGold) {
  Phone& ann = Guest();
  const auto withdraw = [&](const char* gold) { return Withdraw(ann, gold); };
  Go(ann, {"ButtonWithdraw"});
  EXPECT_EQ(withdraw(""), "Enter Gold Amount");
  // The last is one more than the 2500 that the account holds.
  for (const char* gold : {"0", "-5", "lots", "2501"}) {
    EXPECT_EQ(withdraw(gold), "Invalid Gold Amount") << gold;
  }
  // The amount is checked first, then the address, then the method. The address typed below stays
  // in its field, so later calls fill in the gold alone.
  EXPECT_EQ(withdraw("2000"), "Enter Valid Email Id");
  ann.Type("WithDrawMessage", "ann@example.org");
  EXPECT_EQ(withdraw("2000"), "Select Payment Method");
  ann.Choose("PaymentMethod", 1);

  EXPECT_THAT(withdraw("2000"), HasSubstr("recorded"));
  EXPECT_EQ(ann.Text("GoldCounterLabel"), "500");
  // The card is first opened only now.
  Go(ann, {"ButtonDp"});
  EXPECT_EQ(ann.Text("CurrentGold"), "500");
  Go(ann, {"ButtonClosePopup"});
  Go(ann, {"ButtonWithdraw"});
  // The same amount as before, but now above the 500 that are left.
  EXPECT_EQ(withdraw("2000"), "Invalid Gold Amount");
  EXPECT_EQ(world.server().GoldOf(UserOf(ann)), 500);
  EXPECT_EQ(world.server().Audit().withdrawn, 2000);
}

TEST_F(WalletTest, OnlyAnAcceptedReferralCodeCountsAsRedeemed) {
  Phone& ann = Guest();
  Phone& bob = Guest();
  // The argument is evaluated first, so CodeOf has opened the invite popup by the time Redeem taps
  // the claim button in it.
  EXPECT_EQ(Redeem(bob, CodeOf(bob)), "You cannot redeem your own code");
  EXPECT_EQ(Redeem(bob, "NOBODY"), "Invalid referral code");
  Go(bob, {"ClaimButton"});
  EXPECT_EQ(bob.Text("ReferCodeText"), "") << "a refused code stays in the field";
  Go(bob, {"ButtonCloseClaim"});
  EXPECT_EQ(bob.Stored("IS_REFERED"), "false");
  EXPECT_THAT(Redeem(bob, CodeOf(ann)), HasSubstr("500 Gold"));
  EXPECT_FALSE(bob.Sees("ClaimButton"));

  AwaitPoll();
  EXPECT_EQ(bob.Stored("IS_REFERED"), "true");
  // Owner and redeemer each get 500 on top of their 2500.
  EXPECT_EQ(ann.Text("GoldCounterLabel"), "3000");
  EXPECT_EQ(bob.Text("GoldCounterLabel"), "3000");
}

// The gold tests let the player to no table that it cannot pay for, nor keep it from one that it
// can, in the seconds before the next poll.
TEST_F(WalletTest, AWithdrawalCountsForTheGoldTestsAtOnce) {
  Phone& bob = Guest();
  Go(bob, {"ButtonWithdraw"});
  bob.Type("WithDrawMessage", "bob@example.org");
  bob.Choose("PaymentMethod", 1);
  EXPECT_THAT(Withdraw(bob, "2450"), HasSubstr("recorded"));
  // 2500 less 2450 leaves 50, too little for a stake of 100. No poll is awaited, so the phone must
  // have taken the gold off itself.
  EXPECT_EQ(Answer(bob, "Button1On1"), "Please Buy Gold Minimum 100 Gold Is Required");
}

TEST_F(WalletTest, ARedeemedCodeCountsForTheGoldTestsAtOnce) {
  const std::string code = CodeOf(Guest());
  // Written after the code's owner was made, so it is Bob who starts with 50. The 500 for the code
  // bring him to 550, enough for the table that refused him before.
  world.server().WriteConfig(R"({"startingGold": 50})");
  Phone& bob = Guest();
  EXPECT_EQ(Answer(bob, "Button1On1"), "Please Buy Gold Minimum 100 Gold Is Required");
  Go(bob, {"ButtonInvite"});
  EXPECT_THAT(Redeem(bob, code), HasSubstr("500 Gold"));
  Go(bob, {"ButtonCloseInvite", "Button1On1"});
  EXPECT_TRUE(bob.Sees("ButtonPlay"));
}

TEST_F(WalletTest, TheVideoPopupShowsTheServersOffer) {
  Phone& ann = Guest();
  // Changed after Ann has logged in, so an amount remembered from the login would fail.
  world.server().WriteConfig(R"({"videoBonus": 75})");
  Go(ann, {"ButtonBonus"});
  EXPECT_EQ(ann.Text("BonusGoldAmount"), "1 Video + 75 Gold");
  Go(ann, {"ButtonClosePopup"});
  EXPECT_FALSE(ann.Sees("ImageWatchFreeVideoPopup") || ann.Sees("LoaderPanel"));
}

TEST(OfflineAccountTest, EveryAccountButtonOffersToGoOnline) {
  OfflinePhone phone;
  for (const char* button : {"ButtonDp", "ButtonFriendsActive", "ButtonPlayerLeague",
                             "ButtonWithdraw", "ButtonInvite", "ButtonBonus"}) {
    phone.Tap(button);
    phone.Wait(0.3);
    ASSERT_TRUE(phone.Sees("GoOnlinePopup")) << button;
    // Closed each time, so that the next button can be reached and has to open the popup anew.
    phone.Tap("ButtonCloseGoOnline");
  }
}

}  // namespace
}  // namespace tavlora::testing
