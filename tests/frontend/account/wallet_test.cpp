#include "frontend/account/account_test.h"
#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

using WalletTest = AccountTest;

TEST_F(WalletTest, AWithdrawalIsCheckedOnBothSidesAndTakesTheGold) {
  Phone& ann = Guest();
  const auto withdraw = [&](const char* gold) {
    ann.Type("WithDrawGoldAmount", gold);
    return Answer(ann, "ButtonWithdrawSubmit");
  };
  Go(ann, {"ButtonWithdraw"});
  EXPECT_EQ(withdraw(""), "Enter Gold Amount");
  for (const char* gold : {"0", "-5", "lots", "2501"}) {
    EXPECT_EQ(withdraw(gold), "Invalid Gold Amount") << gold;
  }
  EXPECT_EQ(withdraw("2000"), "Enter Valid Email Id");
  ann.Type("WithDrawMessage", "ann@example.org");
  EXPECT_EQ(withdraw("2000"), "Select Payment Method");
  ann.Choose("PaymentMethod", 1);

  EXPECT_THAT(withdraw("2000"), HasSubstr("recorded"));
  EXPECT_EQ(ann.Text("GoldCounterLabel"), "500");
  Go(ann, {"ButtonWithdraw"});
  EXPECT_EQ(withdraw("2000"), "Invalid Gold Amount");
  EXPECT_EQ(world.server().GoldOf(UserOf(ann)), 500);
  EXPECT_EQ(world.server().Audit().withdrawn, 2000);
}

TEST_F(WalletTest, OnlyAnAcceptedReferralCodeCountsAsRedeemed) {
  Phone& ann = Guest();
  Phone& bob = Guest();
  const auto code_of = [&](Phone& phone) {
    Go(phone, {"ButtonInvite"});
    return phone.Text("ReferalCodeText").substr(std::string("My referral code: ").size());
  };
  const auto redeem = [&](const std::string& code) {
    Go(bob, {"ClaimButton"});
    bob.Type("ReferCodeText", code);
    return Answer(bob, "ButtonClaimSubmit");
  };
  EXPECT_EQ(redeem(code_of(bob)), "You cannot redeem your own code");
  EXPECT_EQ(redeem("NOBODY"), "Invalid referral code");
  EXPECT_EQ(bob.Stored("IS_REFERED"), "false");
  EXPECT_THAT(redeem(code_of(ann)), HasSubstr("500 Gold"));
  EXPECT_FALSE(bob.Sees("ClaimButton"));

  AwaitPoll();
  EXPECT_EQ(bob.Stored("IS_REFERED"), "true");
  EXPECT_EQ(ann.Text("GoldCounterLabel"), "3000");
  EXPECT_EQ(bob.Text("GoldCounterLabel"), "3000");
}

TEST_F(WalletTest, TheVideoPopupShowsTheServersOffer) {
  Phone& ann = Guest();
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
    phone.Tap("ButtonCloseGoOnline");
  }
}

}  // namespace
}  // namespace tavlora::testing
