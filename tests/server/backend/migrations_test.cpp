/*
 * Builds a database file at an old schema version, fills it with rows by hand, and then lets the
 * current backend open it. A test calls Write, whose SQL has its times filled in by At, then
 * Configure, then Restart, and from there on plays as an ordinary guest. What the backend answers
 * shows whether the old rows still count under rules that look back in time.
 */
#include <SQLiteCpp/Database.h>

#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"
#include "server/backend/store/migrations.h"

namespace tavlora::server::backend {
namespace {

// Files as an older server left them, opened by this one.
class MigrationsTest : public BackendTest {
 protected:
  // Writes a file of the given version with `rows` in it.
  void Write(std::size_t version, const std::string& rows) {
    // The backend goes first, so that it has let go of its database before the folder under it is
    // deleted.
    backend.reset();
    std::filesystem::remove_all(options.data_folder);
    std::filesystem::create_directories(options.data_folder);
    SQLite::Database file(options.data_folder / "tavlora.db",
                          SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The tables are brought just to this version, so the rows must fit the columns of that
    // version and not of the newest one.
    Migrate(file, version);
    file.exec(rows);
  }

  // The text with each {n} replaced by the Unix time of times[n] before now.
  std::string At(std::string text, std::initializer_list<std::chrono::seconds> times) {
    int n = 0;
    for (const std::chrono::seconds before : times) {
      const std::string mark = "{" + std::to_string(n++) + "}";
      // This ends because the replacement is a plain number and cannot contain the mark again. A
      // mark may occur several times, as {0} does below.
      for (std::size_t at; (at = text.find(mark)) != text.npos;) {
        text.replace(at, mark.size(), std::to_string(UnixTime(now - before)));
      }
    }
    return text;
  }
};

TEST_F(MigrationsTest, ARedemptionOfAnEarlierServerStillCountsForItsDay) {
  Write(1, At(R"sql(
    INSERT INTO server VALUES ('key', 1);
    INSERT INTO accounts (id, identity_hash, social_id, name, avatar, referral_code, created, gold,
                          referred_by)
      VALUES (100001, 'a', '', 'Ann', 'cat.svg', 'ANNCODE', {0}, 3000, NULL),
             (100002, 'b', '', 'Bob', 'cat.svg', 'BOBCODE', {0}, 3000, 100001);
    INSERT INTO ledger VALUES ('opening:100001', 100001, 2500, 'opening', NULL, {0}),
                              ('opening:100002', 100002, 2500, 'opening', NULL, {0}),
                              ('referral:100002:100002', 100002, 500, 'referral', NULL, {1}),
                              ('referral:100002:100001', 100001, 500, 'referral', NULL, {1});
  )sql",
              {48h, 23h}));
  Configure(R"({"referralsPerDay": 1})");
  Restart();
  const Player cy = Guest("c");
  const auto redeem = [&] {
    return Get<ModelJson::ReferalStatus>(cy, "redeemreffercode", {{"RefferCode", "ANNCODE"}});
  };
  // Bob's redemption is 23 hours old here and uses up the one allowed per day. An hour later it is
  // exactly 24 hours old and no longer counts.
  EXPECT_THAT(redeem().Msg.str(), HasSubstr("too often today"));
  now += 1h;
  EXPECT_TRUE(redeem().Status);
  // Ann and Bob bring 3000 each from the old file. Cy adds 2500 of opening gold and 500 for
  // redeeming, and Ann gets another 500 as the owner of the code.
  EXPECT_EQ(backend->AuditLedger().in_accounts, 3000 + 3000 + 3000 + 500);
}

TEST_F(MigrationsTest, TheFirstLeagueCountsFromTheFirstAccountOfAnEarlierServer) {
  // The balances agree with the ledger: Ann has 2500 - 100 = 2400, and Bob has 2500 - 100 + 200 =
  // 2600.
  Write(2, At(R"sql(
    INSERT INTO server VALUES ('key', 3);
    INSERT INTO accounts (id, identity_hash, social_id, name, avatar, referral_code, created, gold,
                          earned)
      VALUES (100001, 'a', '', 'Ann', 'cat.svg', 'ANNCODE', {0}, 2400, 0),
             (100002, 'b', '', 'Bob', 'cat.svg', 'BOBCODE', {0}, 2600, 200);
    INSERT INTO matches VALUES (1, 2, 1, 0, 1);
    INSERT INTO ledger VALUES ('opening:100001', 100001, 2500, 'opening', NULL, {0}),
                              ('opening:100002', 100002, 2500, 'opening', NULL, {0}),
                              ('stake:1:100001', 100001, -100, 'stake', 1, {1}),
                              ('stake:1:100002', 100002, -100, 'stake', 1, {1}),
                              ('win:1:100002', 100002, 200, 'win', 1, {1});
  )sql",
              {48h, 30h}));
  Configure(R"({"league": {"first": "2026-06-01 18:00:00"}})");
  Restart();
  const Player cy = Guest("c");
  std::vector<std::string> listed;
  for (const auto& row : Get<std::vector<ModelJson::LeaguePlayersListData>>(cy, "leagueplayers")) {
    listed.push_back(row.userId);
  }
  // Bob's win of 30 hours ago puts him first. Ann and Cy have won nothing, and Ann's older account
  // is listed before the new one.
  EXPECT_THAT(listed, ElementsAre("100002", "100001", cy.id));
}

}  // namespace
}  // namespace tavlora::server::backend
