/*
 * Checks how a table fills: who gets a seat, who is turned away, and when the match starts or is
 * called off. The tests drive a TestTable with arrivals, events and simulated time, then compare
 * what an actor heard. TakeCodes also empties what was heard, so earlier calls decide which codes
 * an expectation sees.
 */
#include <gmock/gmock.h>

#include "server/referee/test_table.h"

namespace tavlora::server::referee {
namespace {

using namespace std::chrono_literals;
using namespace ModelSocialProfile;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const TableSetup kFourPlayers{Constants::GAMETYPE_4_PLAYER, 4};
const TableSetup kPrivate{Constants::GAMETYPE_PRIVATE_TABLE, 3};
const TableSetup kLeague{.kind = Constants::GAMETYPE_PRIVATE_TABLE, .seats = 4, .bet = "0"};
const SeatDetails kListed{.league_table = true, .listed_in_league = true, .league_wait_minutes = 2};

// "user:position:colour" of everybody whom the actor was last told of.
std::vector<std::string> Seating(TestTable& table, int actor) {
  std::vector<std::string> seats;
  for (const Playerdata& player : table.Last<std::vector<Playerdata>>(actor, 2)) {
    seats.push_back(player.UserId.str() + ":" + std::to_string(player.position) + ":" +
                    player.ColorIndex.str());
  }
  return seats;
}

TEST(Gathering, RefusesRoomsThatDescribeNoTable) {
  for (const TableSetup& setup : std::vector<TableSetup>{{.kind = "poker"},
                                                         {.seats = 4},
                                                         {Constants::GAMETYPE_PRIVATE_TABLE, 5},
                                                         {Constants::GAMETYPE_TEAM_UP, 2},
                                                         {.bet = "-100"},
                                                         {.bet = "lots"},
                                                         {.bet = "2000000000"}}) {
    EXPECT_FALSE(TestTable(setup).HasReferee()) << setup.kind << setup.seats << setup.bet;
  }
}

TEST(Gathering, SeatsTwoOppositeAndEachFirstOnTheOwnPhone) {
  TestTable table;
  table.Sit();
  EXPECT_THAT(table.TakeCodes(1), ElementsAre(3, 2, 3));
  table.Sit();
  // Codes 3, 2, 3 tell the seating on arrival. The full table is told it again before 13 and 4, so
  // actor 2 hears it twice.
  EXPECT_THAT(table.TakeCodes(2), ElementsAre(3, 2, 3, 3, 2, 3, 13, 4));
  EXPECT_THAT(Seating(table, 1), ElementsAre("1:0:Red", "2:2:Green"));
  // Actor 2 sits at position 2, and its list is turned so that its own place comes first.
  EXPECT_EQ(json::Write(table.Last<std::vector<PositionModel>>(2, 3)),
            R"([{"Pos":2},{"Pos":3},{"Pos":0},{"Pos":1}])");
  EXPECT_FALSE(table.Info().open);
  EXPECT_EQ(table.bank.pot, 200);
}

TEST(Gathering, SeatsPartnersOppositeAndNoThirdTeamOrPartner) {
  TestTable table({Constants::GAMETYPE_TEAM_UP, 4});
  // Actors 1 and 7 share code a, and 2 and 5 share b, so each pair gets opposite positions. Actor
  // 3 would open a third team and actor 6 would be a third b; neither appears in the seating.
  for (const char* code : {"a", "b", "c", "", "b", "b", "a"}) table.Sit({.share_code = code});
  EXPECT_THAT(Seating(table, 1), ElementsAre("1:0:Red", "2:1:Yellow", "5:3:Blue", "7:2:Green"));
  EXPECT_EQ(table.Turn().PartnerUserId, "7");
}

TEST(Gathering, TurnsAwayThePoorTheSilentAndFreeRiders) {
  TestTable table(kFourPlayers);
  table.Sit();
  // The default bet is 100, so 99 is one short. A gold of 0 would not do here, because Enter
  // replaces it with the opening gold.
  EXPECT_THAT(table.TakeCodes(table.Sit({.gold = 99})), ElementsAre(28));
  table.Enter();
  table.Wait(30s);
  EXPECT_EQ(table.Info().PlayerCount(), 1);

  TestTable free_table({.bet = "0"});
  EXPECT_THAT(free_table.TakeCodes(free_table.Sit()), ElementsAre(28));
  TestTable league(kLeague);
  EXPECT_THAT(league.TakeCodes(league.Sit({.league_table = true})), ElementsAre(28));
}

TEST(Gathering, FreesASeatLeftBeforeTheStart) {
  TestTable table(kFourPlayers);
  for (int i = 0; i < 3; ++i) table.Sit();
  table.TakeHeard(1);
  table.Say(1, Constants::LEAVE_ROOM);
  EXPECT_THAT(table.TakeCodes(1), ElementsAre(22));
  table.Vanish(3);
  // Actor 2 moves up to position 0 once 1 and 3 have gone. The next three arrivals are actors 4 to
  // 6; they fill the table, and 2 has the first turn.
  EXPECT_THAT(Seating(table, 2), ElementsAre("2:0:Red"));
  for (int i = 0; i < 3; ++i) table.Sit();
  EXPECT_EQ(table.Turn(2).UserId, "2");
  EXPECT_EQ(table.GoldOf(1), TestBank::kOpeningGold);
}

TEST(Gathering, AShortRandomTableSaysSoOnceAndClosesInTheEnd) {
  TestTable table;
  table.Sit();
  table.TakeHeard(1);
  table.Wait(59s);
  EXPECT_THAT(table.TakeCodes(1), IsEmpty());
  table.Wait(5min);
  EXPECT_THAT(table.TakeCodes(1), ElementsAre(28));
  table.Wait(10min);
  EXPECT_THAT(table.Info().players, IsEmpty());
  EXPECT_EQ(table.GoldOf(1), TestBank::kOpeningGold);
}

TEST(Gathering, OnlyTheHostStartsAShortPrivateTableAndNotAlone) {
  TestTable table(kPrivate);
  // Neither word starts the match: actor 1 is alone when it speaks, and actor 2 is not the host.
  table.Say(table.Sit(), Constants::START_PRIVATE_GAME);
  table.Say(table.Sit(), Constants::START_PRIVATE_GAME);
  table.Wait(1min);
  EXPECT_THAT(table.TakeCodes(2), ElementsAre(3, 2, 3));
  table.Say(1, Constants::START_PRIVATE_GAME);
  EXPECT_THAT(table.TakeCodes(2), ElementsAre(9, 3, 2, 3, 13, 4));
}

TEST(Gathering, AFullPrivateTableStartsWithoutItsHostsWord) {
  TestTable table(kPrivate);
  for (int i = 0; i < 3; ++i) table.Sit();
  EXPECT_THAT(table.TakeCodes(1), Not(Contains(13)));
  table.Wait(5s);
  EXPECT_THAT(table.TakeCodes(1), Contains(13));
}

TEST(Gathering, ALeagueWaitsItsTimeForLatecomers) {
  TestTable table(kLeague);
  table.Sit(kListed);
  table.Sit(kListed);
  // The host's word does not cut the two minutes short: after 119 seconds the room is still open,
  // and second 120 starts the match with two of four seats taken.
  table.Say(1, Constants::START_PRIVATE_GAME);
  table.Wait(119s);
  EXPECT_TRUE(table.Info().open);
  table.Wait(1s);
  EXPECT_THAT(table.TakeCodes(1), Contains(13));
}

TEST(Gathering, CallsTheMatchOffWhenTheStakesDoNotCome) {
  const std::vector<std::function<void(TestTable&)>> mishaps{
      [](TestTable& table) { table.Say(2, Constants::LEAVE_ROOM); },
      [](TestTable& table) { table.Wait(10s); }};
  for (const auto& mishap : mishaps) {
    TestTable table;
    table.Sit();
    table.Enter();
    // The bank stalls only after both have entered, as the reply that describes a seat comes from
    // the same queue. From here the request for stakes waits, and its late answer must not start
    // the match.
    table.bank.stalled = true;
    table.Say(2, Constants::SEND_GAME_INIT);
    mishap(table);
    table.bank.stalled = false;
    table.ServeBank();
    EXPECT_THAT(table.TakeCodes(1), testing::AllOf(Contains(28), Not(Contains(13))));
    EXPECT_THAT(table.Info().players, IsEmpty());
  }
}

TEST(Gathering, GoesOnWithoutWhoeverCanNoLongerPay) {
  TestTable table;
  table.Sit();
  table.Enter();
  table.bank.stalled = true;
  table.Say(2, Constants::SEND_GAME_INIT);
  // The gold goes after the seat was granted but before the stakes are taken. Stake then names
  // user 1 as short and takes from nobody, so the pot stays 0 and actor 2 keeps its seat.
  table.bank.accounts["1"].gold = 0;
  table.bank.stalled = false;
  table.ServeBank();
  EXPECT_THAT(table.TakeCodes(1), Contains(28));
  EXPECT_THAT(table.TakeCodes(2), Not(Contains(28)));
  EXPECT_EQ(table.Info().PlayerCount(), 1);
  EXPECT_TRUE(table.Info().open);
  EXPECT_EQ(table.bank.pot, 0);
}

}  // namespace
}  // namespace tavlora::server::referee
