/*
 * Follows leagues through their hours by moving the clock and playing matches whose winners earn
 * gold. Four of the five players are listed, ranked by what they have earned since the league
 * before, and the list stands still once the league starts. The prize goes to a listed player who
 * beats another listed one at the league's own table.
 */
#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

class LeaguesTest : public BackendTest {
 protected:
  using Rows = std::vector<ModelJson::LeaguePlayersListData>;

  Rows List(const Player& player) { return Get<Rows>(player, "leagueplayers"); }

  std::vector<UserId> Listed() {
    std::vector<UserId> users;
    for (const auto& row : List(a)) users.push_back(row.userId);
    return users;
  }

  // What the winner is paid.
  Gold Win(Player& winner, Player& loser, const Table& room) {
    const Table table = Seat(room, {&winner, &loser});
    EXPECT_THAT(*backend->TakeStakes(table, now), IsEmpty());
    return backend->PayWinners(table, {winner.id}, now)->at(0).amount;
  }

  // The order of creation matters: equal earnings are ranked by age of account, so a comes before
  // b, and e is the first to drop out.
  Player a = Guest("a"), b = Guest("b"), c = Guest("c"), d = Guest("d"), e = Guest("e");
};

TEST_F(LeaguesTest, TheListFollowsTheEarningsUntilTheLeagueStarts) {
  Win(e, a, {.bet = 100});
  EXPECT_THAT(Listed(), ElementsAre(e.id, a.id, b.id, c.id));
  EXPECT_EQ(List(a)[0].currentDate, "2026-06-01 12:00:00");
  EXPECT_EQ(List(a)[0].leagueDate, "2026-06-01 18:00:00");
  EXPECT_EQ(List(d)[0].roomName, "");

  now += 6h;
  Win(d, a, {.bet = 500});
  EXPECT_THAT(Listed(), ElementsAre(e.id, a.id, b.id, c.id));
  // At 18:00 the old list still stood; at 18:05 it is the next league's, where d's win counts and
  // e's from noon does not.
  now += 5min;
  EXPECT_THAT(Listed(), ElementsAre(d.id, a.id, b.id, c.id)) << "e earned before this league";
  EXPECT_EQ(List(a)[0].leagueDate, "2026-06-02 18:00:00");
}

TEST_F(LeaguesTest, EachLeagueCountsFromTheOneBeforeAndThePrizeTowardsTheNext) {
  Configure(R"({"league": {"first": "2026-06-01 18:00:00", "everyMinutes": 60}})");
  Win(e, d, {.bet = 1000});
  Win(c, d, {.bet = 100});
  EXPECT_THAT(Listed(), ElementsAre(e.id, c.id, a.id, b.id)) << "since the server's first start";

  now += 6h;
  EXPECT_EQ(Win(b, a, {.name = List(a)[0].roomName, .kind = "private_table"}), 5000);
  now += 5min;
  // The prize of 5000 counts for the 19:00 league and puts b ahead; d's pot of 200 then takes
  // second place. At 19:05 both are past, and age alone decides.
  EXPECT_THAT(Listed(), ElementsAre(b.id, a.id, c.id, d.id));
  Win(d, a, {.bet = 100});
  EXPECT_THAT(Listed(), ElementsAre(b.id, d.id, a.id, c.id));
  now += 1h;
  EXPECT_THAT(Listed(), ElementsAre(a.id, b.id, c.id, d.id)) << "nobody earned since 19:00";
}

TEST_F(LeaguesTest, ThePrizeGoesOnceToAListedWinnerAtTheLeagueTable) {
  const Table table{.name = List(a)[0].roomName, .kind = "private_table"};
  EXPECT_EQ(Win(a, b, table), 0) << "before the start";
  now += 6h;
  EXPECT_TRUE(backend->DescribeSeat(a.id, table, now)->listed_in_league);
  EXPECT_FALSE(backend->DescribeSeat(e.id, table, now)->listed_in_league);
  // Each try misses one condition: another room, then a winner who is not listed, then a loser who
  // is not. None of them uses up the prize, which b still gets.
  EXPECT_EQ(Win(a, b, {.name = "1234567"}), 0);
  EXPECT_EQ(Win(e, a, table), 0);
  EXPECT_EQ(Win(a, e, table), 0);
  EXPECT_EQ(Win(b, a, table), 5000);
  EXPECT_EQ(Win(a, b, table), 0);
  EXPECT_EQ(GoldOf(b), 7500);
  EXPECT_EQ(List(a)[0].leagueDate, "2026-06-02 18:00:00");
}

}  // namespace
}  // namespace tavlora::server::backend
