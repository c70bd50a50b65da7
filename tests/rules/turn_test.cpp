#include <gtest/gtest.h>

#include <random>

#include "rules/rules.h"

namespace tavlora::rules {
namespace {

void Finish(Board& board, Seat seat) { board.seats[seat].pins.fill(kHome); }

TEST(Roll, TheFourthRollFromAFullYardIsASix) {
  SeatState seat;
  std::vector<int> shown;
  for (const int drawn : {1, 6, 1, 2, 3, 4, 5}) shown.push_back(ApplyForcedSix(seat, drawn));
  EXPECT_EQ(shown, (std::vector{1, 6, 1, 2, 3, 6, 5}));
  seat.pins[0] = kStart;
  for (int roll = 0; roll < 5; ++roll) EXPECT_EQ(ApplyForcedSix(seat, 2), 2);
  EXPECT_EQ(seat.misses, 1);
}

TEST(Roll, OnlyTheThirdSixInARowIsLost) {
  SeatState seat;
  std::string counted;
  for (const int die : {6, 6, 5, 6, 6, 6, 6}) counted += CountRoll(seat, die) ? '+' : '-';
  EXPECT_EQ(counted, "+++++-+");
}

TEST(Standing, TheTurnPassesOverEmptyLeftAndFinishedSeats) {
  EXPECT_EQ(NextSeat(NewBoard(Variant::Classic, 2, false), 0), 2);
  EXPECT_EQ(NextSeat(NewBoard(Variant::Classic, 3, false), 2), 0);
  Board board = NewBoard(Variant::Classic, 4, false);
  Finish(board, 1);
  Leave(board, 2);
  EXPECT_EQ(NextSeat(board, 0), 3);
  EXPECT_EQ(NextSeat(board, 0, FinishedSeats::StillRoll), 1);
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
  Leave(board, 1);
  EXPECT_TRUE(Winners(board).empty());
  Leave(board, 3);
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

// Plays one roll at random and says whether the seat goes again.
bool PlayRoll(Board& board, Seat seat, std::mt19937& random) {
  const int die = ApplyForcedSix(board.seats[seat], 1 + static_cast<int>(random() % kSix));
  if (!CountRoll(board.seats[seat], die)) return false;
  const std::vector<PinNumber> movable = MovablePins(board, seat, die);
  if (movable.empty()) return false;
  const PinNumber pin = movable[random() % movable.size()];
  return Apply(board, PlanMove(board, {seat, pin}, die).value()).extra_turn;
}

void PlayToTheEnd(Board board, unsigned seed) {
  constexpr int kFarTooManyRolls = 20'000;
  std::mt19937 random(seed);
  std::optional<Seat> seat = 0;
  for (int rolls = 0; seat; ++rolls) {
    ASSERT_LT(rolls, kFarTooManyRolls) << "seed " << seed;
    const bool again = PlayRoll(board, *seat, random);
    ASSERT_EQ(BrokenInvariant(board), std::nullopt) << "seed " << seed;
    const bool leaves = random() % 2'000 == 0 && !IsOver(board);
    if (leaves) Leave(board, *seat);
    if (!again || leaves) seat = NextSeat(board, *seat);
  }
  EXPECT_FALSE(Winners(board).empty()) << "seed " << seed;
}

TEST(RandomPlay, EveryKindOfGameEndsWithAWinnerAndStaysSound) {
  for (const Variant variant : {Variant::Classic, Variant::Quick, Variant::Master}) {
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
