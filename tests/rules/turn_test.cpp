/*
 * Checks the rules of a turn, first on boards set up by hand and then by playing whole games at
 * random. A turn runs from FirstTurn through Roll and, where a pin can move, Choose, until its
 * step is Done; NextTurn then gives the turn that follows, or nothing once the game is decided. A
 * Turn lasts for one roll, while pins, misses and the run of sixes stay with the seats on the
 * board.
 */
#include <gtest/gtest.h>

#include <random>

#include "rules/rules.h"

namespace tavlora::rules {
namespace {

void Finish(Board& board, Seat seat) { board.seats[seat].pins.fill(kHome); }

TEST(Roll, TheFourthRollFromAFullYardIsASix) {
  Board board = NewBoard(Variant::Classic, 2, false);
  // Each number is the first of a turn of seat 0.
  const auto roll = [&board](int drawn) {
    Turn turn = FirstTurn(board);
    const int shown = ShownNumber(board, turn, drawn);
    EXPECT_TRUE(Roll(board, turn, shown));
    return shown;
  };
  std::vector<int> shown;
  // The 1 is a miss and the 6 clears it; 1, 2 and 3 are then three misses in a row, so the drawn 4
  // is shown as a 6. No pin is chosen after a six, so the yard stays full.
  for (const int drawn : {1, 6, 1, 2, 3, 4, 5}) shown.push_back(roll(drawn));
  EXPECT_EQ(shown, (std::vector{1, 6, 1, 2, 3, 6, 5}));
  board.seats[0].pins[0] = kStart;
  for (int turn = 0; turn < 5; ++turn) EXPECT_EQ(roll(2), 2);
  EXPECT_EQ(board.seats[0].misses, 1);
}

TEST(Roll, OnlyTheThirdSixInARowIsLost) {
  SeatState seat;
  std::string counted;
  // The 5 breaks the first run, so the sixth roll is the third six in a row and gives the minus.
  // The lost six also ends its run, as the last plus shows.
  for (const int die : {6, 6, 5, 6, 6, 6, 6}) counted += CountRoll(seat, die) ? '+' : '-';
  EXPECT_EQ(counted, "+++++-+");
}

TEST(Standing, TheTurnPassesOverEmptyLeftAndFinishedSeats) {
  // Two players sit across from each other at seats 0 and 2; three take 0 to 2 and leave seat 3
  // empty.
  EXPECT_EQ(NextSeat(NewBoard(Variant::Classic, 2, false), 0), 2);
  EXPECT_EQ(NextSeat(NewBoard(Variant::Classic, 3, false), 2), 0);
  Board board = NewBoard(Variant::Classic, 4, false);
  Turn turn = FirstTurn(board);
  Finish(board, 1);
  Leave(board, turn, 2);
  EXPECT_EQ(NextSeat(board, 0), 3);
  EXPECT_EQ(Winners(board), std::vector{1});
  Finish(board, 3);
  EXPECT_EQ(NextSeat(board, 0), std::nullopt);
}

TEST(Standing, ATeamWinsWhenAllOfItHasFinishedOrTheOtherHasLeft) {
  Board board = NewBoard(Variant::Classic, 4, true);
  Finish(board, 1);
  Finish(board, 2);
  EXPECT_FALSE(IsOver(board));
  Finish(board, 3);
  EXPECT_EQ(Winners(board), (std::vector{1, 3}));

  board = NewBoard(Variant::Classic, 4, true);
  Turn turn = FirstTurn(board);
  Leave(board, turn, 1);
  EXPECT_TRUE(Winners(board).empty());
  Leave(board, turn, 3);
  EXPECT_EQ(Winners(board), (std::vector{0, 2}));
  EXPECT_TRUE(IsOver(board));
}

TEST(Invariants, NameWhatNoGameCanReach) {
  for (const auto& pins : {std::array{58, 1, 1, 1}, {53, 1, 1, 1}, {5, 5, 5, 1}}) {
    Board board = NewBoard(Variant::Master, 2, false);
    board.seats[0].pins = pins;
    EXPECT_TRUE(BrokenInvariant(board)) << pins[0];
  }
}

TEST(Turn, ARollEndsTheTurnWhenNothingCanUseIt) {
  Board board = NewBoard(Variant::Classic, 2, false);
  Turn turn = FirstTurn(board);
  EXPECT_FALSE(Roll(board, turn, 7));
  EXPECT_TRUE(Choose(board, turn, 0) == std::nullopt);
  ASSERT_TRUE(Roll(board, turn, 3));
  EXPECT_EQ(turn, (Turn{.seat = 0, .step = Step::Done, .die = 3}));
  EXPECT_FALSE(Roll(board, turn, 6));
  EXPECT_EQ(NextTurn(board, turn), Turn{.seat = 2});
}

TEST(Turn, ASixMovesAndRollsAgainUntilTheThird) {
  Board board = NewBoard(Variant::Classic, 2, false);
  Turn turn = FirstTurn(board);
  // Each six that is used earns seat 0 another turn in a new Turn, so the run has to be kept on
  // the seat for the third six to be recognised.
  for (int six = 1; six <= 2; ++six) {
    ASSERT_TRUE(Roll(board, turn, kSix));
    EXPECT_EQ(MovablePins(board, turn).size(), 4u);
    ASSERT_TRUE(Choose(board, turn, 0));
    EXPECT_TRUE(turn.again);
    turn = NextTurn(board, turn).value();
    EXPECT_EQ(turn.seat, 0);
  }
  ASSERT_TRUE(Roll(board, turn, kSix));
  EXPECT_EQ(turn.step, Step::Done);
  EXPECT_TRUE(MovablePins(board, turn).empty());
  EXPECT_EQ(NextTurn(board, turn)->seat, 2);
}

TEST(Turn, AFinishedSeatIsPassedOverInTeamsToo) {
  Board board = NewBoard(Variant::Quick, 4, true);
  board.seats[1].captured = true;
  board.seats[1].pins[0] = 56;
  Turn turn{.seat = 1};
  ASSERT_TRUE(Roll(board, turn, 1));
  const Outcome home = Choose(board, turn, 0).value();
  EXPECT_TRUE(home.finished);
  EXPECT_FALSE(turn.again);
  EXPECT_EQ(NextTurn(board, turn)->seat, 2);
  EXPECT_EQ(NextTurn(board, Turn{.seat = 0, .step = Step::Done})->seat, 2);
  EXPECT_FALSE(IsDecided(board));
}

TEST(Turn, ALeaverLosesItsTurnAndAFinishedOneKeepsItsClaim) {
  Board board = NewBoard(Variant::Classic, 4, true);
  Turn turn = FirstTurn(board);
  Finish(board, 2);
  // A seat that is home still counts as playing when its player leaves, so its partner can win for
  // both. Once seat 0 leaves as well, both seats are out, and 1 and 3 win without a pin at home.
  Leave(board, turn, 2);
  EXPECT_TRUE(board.seats[2].playing);
  Leave(board, turn, 0);
  EXPECT_EQ(turn.step, Step::Done);
  EXPECT_FALSE(board.seats[0].playing);
  EXPECT_FALSE(board.seats[2].playing) << "a finished partner cannot win alone";
  EXPECT_EQ(Winners(board), (std::vector{1, 3}));
  EXPECT_TRUE(IsDecided(board));
  EXPECT_EQ(NextTurn(board, turn), std::nullopt);
}

// Plays one turn at random.
void PlayTurn(Board& board, Turn& turn, std::mt19937& random) {
  // The draw is 1 to 6, and ShownNumber may turn it into the six that a full yard is owed. A
  // failed ASSERT returns from this helper alone, so the caller checks the step for itself.
  ASSERT_TRUE(Roll(board, turn, ShownNumber(board, turn, 1 + static_cast<int>(random() % kSix))));
  const std::vector<PinNumber> movable = MovablePins(board, turn);
  if (movable.empty()) return;
  ASSERT_TRUE(Choose(board, turn, movable[random() % movable.size()]));
}

void PlayToTheEnd(Board board, unsigned seed) {
  constexpr int kFarTooManyRolls = 20'000;
  // mt19937 gives the same numbers for a seed everywhere, and the draws use a plain remainder
  // rather than a distribution, so the seed in a failure message replays that game.
  std::mt19937 random(seed);
  std::optional<Turn> turn = FirstTurn(board);
  for (int rolls = 0; turn; ++rolls) {
    ASSERT_LT(rolls, kFarTooManyRolls) << "seed " << seed;
    PlayTurn(board, *turn, random);
    ASSERT_EQ(turn->step, Step::Done);
    ASSERT_EQ(BrokenInvariant(board), std::nullopt) << "seed " << seed;
    if (random() % 2'000 == 0 && !IsOver(board)) Leave(board, *turn, turn->seat);
    turn = NextTurn(board, *turn);
  }
  EXPECT_TRUE(IsDecided(board)) << "seed " << seed;
}

TEST(RandomPlay, EveryKindOfGameEndsWithAWinnerAndStaysSound) {
  for (const Variant variant : kVariants) {
    for (const auto& [players, teams] : {std::pair{2, false}, {3, false}, {4, false}, {4, true}}) {
      SCOPED_TRACE(testing::Message() << int(variant) << ", " << players << ", " << teams);
      for (unsigned seed = 0; seed < 200; ++seed) {
        PlayToTheEnd(NewBoard(variant, players, teams), seed);
      }
    }
  }
}

}  // namespace
}  // namespace tavlora::rules
