/*
 * Follows the player league from its countdown through the match to the prize, with the start time
 * set through the server's configuration. ScheduleIn has to come before the league panel is
 * opened, as the tests read the countdown from there. Phones and server share the world's clock,
 * which moves on by Wait.
 */
#include "frontend/account/account_test.h"
#include "platform/json/date_time.h"

namespace tavlora::testing {
namespace {

using namespace std::chrono_literals;

class LeagueTest : public AccountTest {
 protected:
  // Counts from the server's own clock, cut to whole seconds, so a delay of 10s can be reached by
  // waiting 10.
  void ScheduleIn(std::chrono::seconds delay) {
    const std::string first =
        FormatDateTime(server::backend::ToSeconds(world.server().Now()) + delay);
    world.server().WriteConfig(R"({"league": {"prize": 7000, "first": ")" + first + "\"}}");
  }
};

TEST_F(LeagueTest, TheListedPlayersMeetAfterTheCountdownAndTheWinnerGetsThePrize) {
  const Phones listed = LogInGuests(world, 4);
  Phone& fifth = Guest();
  ScheduleIn(10s);
  for (Phone& phone : world.phones()) Go(phone, {"ButtonPlayerLeague"});
  EXPECT_EQ(fifth.Texts("LeaguePrefab").size(), 4u);
  EXPECT_FALSE(listed[0]->Sees("StartLeagueGame"));
  // This player waits outside the panel and is still expected to find the start button below.
  Go(*listed[3], {"ButtonClosePlayerLeague"});

  world.Wait(10);
  EXPECT_EQ(fifth.Text("HeadingLeagueTimer"), "League Time Complete");
  EXPECT_FALSE(fifth.Sees("StartLeagueGame"));
  for (Phone* phone : listed) Go(*phone, {"StartLeagueGame"});
  PlayTurn(world, listed);

  Phone& winner = *listed[0];
  for (Phone* leaver : {listed[1], listed[2], listed[3]}) {
    leaver->Back();
    world.Wait(0.4);
    Go(*leaver, {"Button_Yes"});
  }
  AwaitSight(world, winner, "WinPopup");
  world.Wait(1);
  Go(winner, {"Button_Lobby"});
  world.Wait(0.2);
  // 2500 to start with and the prize of 7000 make 9500.
  EXPECT_EQ(winner.Text("GoldCounterLabel"), "9500") << "it waits for the next poll";
  // All five accounts still hold their 2500, so the prize is new gold and no stake was taken from
  // the losers.
  EXPECT_EQ(world.server().Audit().in_accounts, 5 * 2500 + 7000);
  Go(winner, {"ButtonDp"});
  EXPECT_THAT((std::vector{winner.Text("CurrentGold"), winner.Text("GamesWon"),
                           winner.Text("Level"), winner.Text("League")}),
              ElementsAre("9500", "1 of 1", "2", "Silver"));
}

TEST_F(LeagueTest, TheStartButtonStaysOnlyAsLongAsTheTableWaits) {
  Phone& ann = Guest();
  ScheduleIn(3s);
  Go(ann, {"ButtonPlayerLeague"});
  AwaitSight(world, ann, "StartLeagueGame");
  world.SetStep(2);
  // The waits add up to 296 and then 302 seconds, one on each side of the five minutes that the
  // table waits.
  world.Wait(5 * 60 - 4);
  EXPECT_TRUE(ann.Sees("StartLeagueGame"));
  world.Wait(6);
  EXPECT_FALSE(ann.Sees("StartLeagueGame"));
}

TEST_F(LeagueTest, AListedPlayerBelowTheMinimumOfGoldJoinsNothing) {
  // Written before the guest is made, so that the account opens with 99 gold, one short of the
  // minimum.
  world.server().WriteConfig(R"({"startingGold": 99})");
  Phone& ann = Guest();
  ScheduleIn(3s);
  Go(ann, {"ButtonPlayerLeague"});
  AwaitSight(world, ann, "StartBtnLeague");
  EXPECT_EQ(Answer(ann, "StartBtnLeague"), "Please Buy Gold Minimum 100 Gold Is Required");
  EXPECT_EQ(world.server().RoomCount(), 0);
}

TEST_F(LeagueTest, TheHeadingCountsDaysAndThenSeconds) {
  Phone& ann = Guest();
  ScheduleIn(74h);
  Go(ann, {"ButtonPlayerLeague"});
  // 74 hours are three days and two hours; the heading shows whole days alone.
  EXPECT_EQ(ann.Text("HeadingLeagueTimer"), "League will start in 3days");

  Go(ann, {"ButtonClosePlayerLeague"});
  ScheduleIn(5h + 30s);
  Go(ann, {"ButtonPlayerLeague"});
  // Starts near 05:00:30. The seconds are left out of the comparison because opening the panel
  // takes some of them; 40 seconds later the minute has changed to 04:59.
  EXPECT_THAT(ann.Text("HeadingLeagueTimer"), HasSubstr("League will start in 05:00:"));
  world.Wait(40);
  EXPECT_THAT(ann.Text("HeadingLeagueTimer"), HasSubstr("League will start in 04:59:"));
}

}  // namespace
}  // namespace tavlora::testing
