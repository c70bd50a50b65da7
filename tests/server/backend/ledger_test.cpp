/*
 * Checks that gold adds up after a kill in the middle of a match, after withdrawals and after
 * referrals. The kill test forks a child that plays a match and dies at a chosen write; the parent
 * then reopens the same folder and audits it. Another test changes the database directly, to see
 * that the audit notices.
 */
#include <SQLiteCpp/Database.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

using LedgerTest = BackendTest;

// The hooks below are plain C function pointers and capture nothing, so the count has to be
// global. Each forked child counts down its own copy.
int writes_to_live = 0;

// Makes the process die, without any clean-up, in the middle of its n-th write to any table.
void DieAtWrite(int n) {
  writes_to_live = n;
  constexpr auto hook = +[](sqlite3* file) {
    constexpr auto count = +[](void*, int, const char*, const char*, sqlite3_int64) {
      if (--writes_to_live == 0) raise(SIGKILL);
    };
    sqlite3_update_hook(file, count, nullptr);
    return SQLITE_OK;
  };
  // An auto extension runs for each connection opened afterwards, so DieAtWrite has to come before
  // the Restart that opens the database.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(reinterpret_cast<void*>(hook)));
}

TEST_F(LedgerTest, AServerKilledAtAnyWriteOfAMatchRestartsBalanced) {
  Player a = Guest("a"), b = Guest("b");
  const Table table = Seat({.kind = "one_on_one", .bet = 100}, {&a, &b});
  int kills = 0;
  for (;; ++kills) {
    // An SQLite connection must not be carried across a fork, and the child could not open a
    // folder that the parent still holds.
    backend.reset();
    const pid_t server = fork();
    if (server == 0) {
      DieAtWrite(kills + 1);
      Restart();
      // _exit skips the destructors and exit handlers that the child inherited, which are the
      // parent's to run.
      _exit(backend->TakeStakes(table, now) && backend->PayWinners(table, {a.id}, now) ? 0 : 1);
    }
    int status = 0;
    waitpid(server, &status, 0);
    Restart();
    ASSERT_THAT(AuditLedger(options.data_folder).faults, IsEmpty()) << "write " << kills + 1;
    // The child ended by itself, so there was no write number kills + 1 and the earlier ones have
    // all been tried. After a kill, the Restart above gives back the stakes of the broken match,
    // hence 2500 each.
    if (WIFEXITED(status)) break;
    ASSERT_THAT((std::vector{GoldOf(a), GoldOf(b)}), ElementsAre(2500, 2500));
    ASSERT_EQ(Poll(b).GamePlayed, 0);
  }
  // Shows that the hook did count, since without a single kill the loop would end at once.
  EXPECT_GT(kills, 10);
  EXPECT_THAT((std::vector{GoldOf(a), GoldOf(b)}), ElementsAre(2600, 2400));
}

TEST_F(LedgerTest, TheAuditFindsGoldThatMovedPastTheLedger) {
  Guest("a");
  backend.reset();
  SQLite::Database(options.data_folder / "tavlora.db", SQLite::OPEN_READWRITE)
      .exec("UPDATE accounts SET gold = gold + 1");
  EXPECT_THAT(AuditLedger(options.data_folder).faults,
              ::testing::Contains(HasSubstr("holds 2501")));
  EXPECT_THAT(AuditLedger(folder / "nowhere").faults, Not(IsEmpty()));
}

TEST_F(LedgerTest, AWithdrawalIsCheckedAgainAndTakesTheGold) {
  const Player ann = Guest("a");
  const auto withdraw = [&](const char* gold, const char* email, const char* method) {
    return Verdict(ann, "goldwithdrawalrequest",
                   {{"gold", gold}, {"msg", email}, {"paymentMethod", method}});
  };
  for (const char* gold : {"0", "-100", "2501", "ten", "1e3", "99999999999"}) {
    EXPECT_EQ(withdraw(gold, "ann@example.org", "Gift card"), "Invalid Gold Amount") << gold;
  }
  EXPECT_EQ(withdraw("100", "ann", "Gift card"), "Enter Valid Email Id");
  EXPECT_EQ(withdraw("100", "ann@example.org", "Pigeon"), "Select Payment Method");
  // Two withdrawals of 1250 empty the 2500: the first is taken at once, and the same request again
  // is a second withdrawal.
  EXPECT_EQ(withdraw("1250", "ann@example.org", "Gift card"), "accepted");
  EXPECT_EQ(withdraw("1250", "ann@example.org", "Gift card"), "accepted");
  EXPECT_EQ(GoldOf(ann), 0);
  EXPECT_EQ(backend->AuditLedger().withdrawn, 2500);
}

TEST_F(LedgerTest, AReferralCodePaysBothOnceAndNeverItsOwner) {
  const Player ann = Guest("a"), bob = Guest("b"), cy = Guest("c");
  const auto redeem = [&](const std::string& code) {
    return Get<ModelJson::ReferalStatus>(bob, "redeemreffercode", {{"RefferCode", code}}).Status;
  };
  EXPECT_FALSE(redeem("") || redeem("NOBODY") || redeem(bob.profile.refferCode));
  EXPECT_TRUE(redeem(ann.profile.refferCode));
  EXPECT_FALSE(redeem(ann.profile.refferCode) || redeem(cy.profile.refferCode));
  EXPECT_THAT((std::vector{GoldOf(ann), GoldOf(bob), GoldOf(cy)}), ElementsAre(3000, 3000, 2500));
  EXPECT_EQ(Guest("a").profile.isReffered, "false");
  EXPECT_EQ(Guest("b").profile.isReffered, "true");
}

TEST_F(LedgerTest, ACodeIsForLaterPlayersAndPaysItsOwnerOnlySoOftenADay) {
  Configure(R"({"referralsPerDay": 2})");
  // The clock stands still while the four join, so the order of the logins is what makes bob later
  // than ann.
  const Player ann = Guest("a"), bob = Guest("b"), cy = Guest("c"), dan = Guest("d");
  const auto redeem = [&](const Player& player, const Player& owner) {
    return Get<ModelJson::ReferalStatus>(player, "redeemreffercode",
                                         {{"RefferCode", owner.profile.refferCode}});
  };
  EXPECT_THAT(redeem(ann, bob).Msg.str(), HasSubstr("joined after"));
  EXPECT_TRUE(redeem(bob, ann).Status);
  now += 23h;
  EXPECT_TRUE(redeem(cy, ann).Status);
  const auto refused = redeem(dan, ann);
  EXPECT_FALSE(refused.Status);
  EXPECT_THAT(refused.Msg.str(), HasSubstr("too often today"));
  EXPECT_THAT((std::vector{GoldOf(ann), GoldOf(dan)}), ElementsAre(3500, 2500));
  // The day is a sliding one: 24 hours after bob's redemption only cy's still counts, so dan fits
  // in. With dan's the two are used up again, and e is refused.
  now += 1h;
  EXPECT_TRUE(redeem(dan, ann).Status) << "a day after the first";
  EXPECT_FALSE(redeem(Guest("e"), ann).Status);
  EXPECT_THAT((std::vector{GoldOf(ann), GoldOf(bob), GoldOf(cy), GoldOf(dan)}),
              ElementsAre(4000, 3000, 3000, 3000));
}

}  // namespace
}  // namespace tavlora::server::backend
