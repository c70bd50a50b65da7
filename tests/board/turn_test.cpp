/*
 * Tests how a turn goes in a local game: the die, who rolls next, and what the screen and the
 * device show of it. The tests fix each number with Roll and let NextToRoll play frames until the
 * next roll is possible. A single possible move is made without a tap, so positions with one
 * movable pin keep the tests short. With two players the seats are 0 and 2.
 */
#include "board/local_table.h"
#include "core/preferences.h"

namespace tavlora::testing {
namespace {

// Slack for times that can only be observed from frame to frame.
constexpr double kAFewFrames = 0.05;

using Turn = LocalTable;

TEST_F(Turn, TheDieComesToRestOnItsNumber) {
  Open("Classic", 2);
  // With one pin out, 1 to 5 leave a single move. A six would also free the yard pins and ask for
  // a choice, but it comes last.
  Put(0, {10, -1, -1, -1});
  Put(2, {10, -1, -1, -1});
  for (int die = 1; die <= 6; ++die) {
    NextToRoll();
    Roll(die);
    EXPECT_THAT(Screen::Topmost("Dice/Pips").Get<std::string>("picture"),
                ::testing::StartsWith("board/pips_" + std::to_string(die)));
    EXPECT_EQ(Screen::Topmost("Dice").Scale(), 1);
  }
}

TEST_F(Turn, ARollWithNoMovePassesTheTurnAfterHalfASecond) {
  Open("Classic", 3);
  // With every pin in the yard a 3 moves nothing, so the turn goes round.
  for (const rules::Seat next : {1, 2, 0}) {
    Roll(3);
    // A second tap during the pause must not roll again or change its length.
    Do("tap Dice");
    EXPECT_NEAR(SecondsUntil([] { return board().ValidToRoll(); }), 0.5, kAFewFrames);
    EXPECT_EQ(board().SeatOnTurn(), next);
    EXPECT_TRUE(Sees("gamePlayers_" + std::to_string(next) + "/DiceObject"));
    // (next + 2) % 3 is the seat that has just rolled: 0 before 1, and 2 before 0.
    EXPECT_FALSE(Sees("gamePlayers_" + std::to_string((next + 2) % 3) + "/DiceObject"));
  }
}

TEST_F(Turn, TheThirdSixMovesNothingAndShowsNoParticles) {
  Open("Classic", 2);
  // The other three pins are home at 57, so the sixes can only move the first.
  Put(0, {10, 57, 57, 57});
  for (const rules::Seat next : {0, 0, 2}) {
    Roll(6);
    EXPECT_EQ(Sees("ParticlesOnSix"), next == 0);
    EXPECT_EQ(NextToRoll(), next);
  }
  // 10 + 6 + 6 = 22; a third move would have made it 28.
  EXPECT_EQ(PinsOf(0)[0], 22);
}

TEST_F(Turn, ASeatOfATeamThatHasFinishedGetsNoDie) {
  Open("Classic", 4, /*teams=*/true);
  Put(1, {57, 57, 57, 57});
  // Seat 0 cannot leave its yard with a 1, so the turn passes at once and has to skip seat 1.
  Roll(1);
  EXPECT_EQ(NextToRoll(), 2);
  EXPECT_FALSE(Sees("gamePlayers_1/DiceObject"));
}

TEST_F(Turn, TheFourthRollFromAFullYardIsASix) {
  Open("Classic", 2);
  // The seats alternate, so rolls 0, 2, 4 and 6 are seat 0's, and the last is its fourth. A 2 is
  // asked for each time, yet that one must come out as a six.
  for (int roll = 0; roll < 7; ++roll) {
    NextToRoll();
    Roll(2);
  }
  EXPECT_EQ(board().DiceNumber(), 6);
  EXPECT_TRUE(board().IsMarked({0, 3}));
}

TEST_F(Turn, OnlyPassingTheTurnVibratesAndOnlyIfWanted) {
  Open("Classic", 2);
  Put(0, {10, 57, 57, 57});
  // Covers everything from the roll until the next one is possible, passing the turn included.
  const auto vibrates_after = [&](int die) {
    Roll(die);
    NextToRoll();
    return std::ranges::count(DeviceUse(), "vibrate") > 0;
  };
  // A six keeps the turn with seat 0; the 1 after it passes the turn on.
  EXPECT_FALSE(vibrates_after(6));
  EXPECT_TRUE(vibrates_after(1));
  Preferences::SetSwitch(Constants::VIBRATION_ON, false);
  EXPECT_FALSE(vibrates_after(1));
}

TEST_F(Turn, OneQuarterBlinksAndEndsInItsOwnColour) {
  Utility::SetPlayerSeletedColorList({{1, 3}, {2, 0}, {3, 1}, {0, 2}});
  Open("Classic", 2);
  const auto grey = [](rules::Seat seat) {
    return board().Quarter(seat).Find("Cell").Get<Color>("tint").r;
  };
  // Dark and then bright again shows that the quarter blinks rather than fades once.
  SecondsUntil([&] { return grey(0) < 0.4; });
  SecondsUntil([&] { return grey(0) > 0.9; });
  Roll(1);
  NextToRoll();
  SecondsUntil([&] { return grey(2) < 0.4; });
  // Exactly 1, so the blink must not leave the quarter at a shade in between.
  EXPECT_EQ(grey(0), 1);
  EXPECT_EQ(board().Quarter(0).Find("Cell").Material(), "GreenCell (Instance)");
  EXPECT_EQ(Pin(2, 0).Get<std::string>("colorName"), "Blue");
  EXPECT_EQ(Screen::TextOf(Screen::Topmost("gamePlayers_2/TxtName")), "Player 2");
}

TEST_F(Turn, ALocalGameShowsNothingOfTheOnlineTableBeforeIt) {
  for (const char* type : {Constants::GAMETYPE_TEAM_UP, Constants::GAMETYPE_PRIVATE_TABLE}) {
    // Open does not set GameType, so the value of an earlier online game is still there when the
    // scene loads.
    Constants::GameType = type;
    Open("Classic", 2);
    for (const char* name : {"TeamTablePanel", "PrivateTablePanel", "SearchingPlayer",
                             "WinningAmount", "gamePlayers_1"}) {
      EXPECT_FALSE(Scenes::Find(name).IsActive()) << name;
    }
  }
}

TEST_F(Turn, TheTimerRingStartsPartFilledWarnsOnceAndStaysFull) {
  Open("Classic", 2);
  PlayerController& player = *GameController::instance->gamePlayers[0];
  int warnings = 0;
  TurnDisplay::ManageTimer(true, player);
  // 30 seconds in all with 10 left, so the ring starts at 20 / 30 and stands at 21.4 / 30 after
  // 1.4 s.
  player.Timer().OnStartActionTime([&] { ++warnings; }, 30, 10);
  Do("wait 1.4");
  EXPECT_NEAR(player.PlayerTimerImage().Fill(), 21.4 / 30, 0.002);
  EXPECT_EQ(warnings, 0);
  // The warning has to fall between 1.4 and 1.6 s.
  Do("wait 0.2");
  EXPECT_EQ(warnings, 1);
  // 11.6 s have passed by now, more than the 10 that were left.
  Do("wait 10");
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(player.PlayerTimerImage().Fill(), 1);
}

}  // namespace
}  // namespace tavlora::testing
