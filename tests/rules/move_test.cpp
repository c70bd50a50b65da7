/*
 * Checks the board's geometry and the rules for moving a pin. A Position describes a board in a
 * few numbers and Build turns it into a real one; PlanMove then gives a move or nothing, and Apply
 * carries it out on the board and reports victims, finish and extra turn. Planning comes first, as
 * Apply takes the planned move. Most cases are rows of a table whose name is printed on failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/rules.h"

namespace tavlora::rules {
namespace {

using enum Variant;
using Pins = std::vector<PathIndex>;
using Cells = std::vector<PathIndex>;

// Seat 0 moves its first pin. The rivals belong to seat 2, but are placed by seat 0's indexes.
struct Position {
  Variant variant;
  Pins own;
  Pins rivals = {};
  bool captured = false;

  // Pins that are not listed stay in the yard, and a seat has room for four.
  Board Build(bool teams = false) const {
    Board board = NewBoard(variant, 4, teams);
    board.seats[0].captured = captured;
    std::ranges::copy(own, board.seats[0].pins.begin());
    // Seat 2 starts half a ring further on, so seat 0's cell 20 is its 46, and 30 becomes 56 and
    // wraps round to 4.
    std::ranges::transform(rivals, board.seats[2].pins.begin(),
                           [](PathIndex index) { return (index + 26) % kRingLength; });
    return board;
  }
};

TEST(Geometry, SafeCellsAreTheStartsAndTheStars) {
  Cells safe;
  for (PathIndex index = kYard; index <= kHome; ++index) {
    if (IsSafe(index)) safe.push_back(index);
  }
  // Each seat's stretch of 13 cells holds two: 1 and 9, then 14 and 22, and so on. Neither the
  // yard nor the cells on the way home count.
  EXPECT_EQ(safe, (Cells{1, 9, 14, 22, 27, 35, 40, 48}));
}

TEST(Geometry, SeatsShareTheRingAndNothingElse) {
  // Neighbouring seats are 13 cells apart, so 14 for seat 0 is 1 for seat 1. Seat 3 is 39 ahead,
  // and its 13 wraps round to 0.
  EXPECT_EQ(SquareAt(0, 14), SquareAt(1, 1));
  EXPECT_EQ(SquareAt(0, 0), SquareAt(3, 13));
  std::set<Square> squares;
  for (Seat seat = 0; seat < kSeats; ++seat) {
    // The set drops duplicates, so a ring cell reached by several seats counts once.
    for (PathIndex index = 0; index <= kHome; ++index) squares.insert(SquareAt(seat, index));
  }
  EXPECT_EQ(std::ssize(squares), kSquares);
  EXPECT_EQ(squares.rbegin()->id, kSquares - 1);
}

TEST(Move, WalksTheseCellsOrNone) {
  const struct {
    const char* name;
    Position position;
    int die;
    // The cells entered one after another, without the starting one; empty when no move is
    // allowed. A pair walks half the number, so 20 with a six gives 21, 22, 23. Without a capture,
    // 51 is followed by 0 in Quick and Master; after one, by 52 and the way home.
    Cells walk;
  } cases[] = {
      {"a six leaves the yard in one jump", {Classic, {kYard}}, 6, {1}},
      {"no other number leaves it", {Classic, {kYard}}, 5, {}},
      {"classic turns home freely", {Classic, {50}}, 4, {51, 52, 53, 54}},
      {"home takes the exact number", {Classic, {54}}, 3, {55, 56, 57}},
      {"and no more", {Classic, {53}}, 5, {}},
      {"a pin at home stays", {Classic, {57}}, 1, {}},
      {"quick circles before a capture", {Quick, {49}}, 6, {50, 51, 0, 1, 2, 3}},
      {"and turns home after one", {Quick, {49}, {}, true}, 4, {50, 51, 52, 53}},
      {"a finished seat has no move", {Quick, {20, 57}, {}, true}, 1, {}},
      {"only master has pairs", {Quick, {20, 20}, {21, 21}}, 3, {21, 22, 23}},
      {"a pair walks half", {Master, {20, 20}}, 6, {21, 22, 23}},
      {"and cannot use an odd number", {Master, {20, 20}}, 3, {}},
      {"a pair circles too", {Master, {50, 50}}, 6, {51, 0, 1}},
      {"a pair reaches home", {Master, {55, 55, 57}, {}, true}, 4, {56, 57}},
      {"a safe cell parts a pair", {Master, {22, 22}}, 1, {23}},
      {"a pin cannot pass a pair", {Master, {18}, {20, 20}}, 3, {}},
      {"nor land on one", {Master, {18}, {20, 20}}, 2, {}},
      {"nor pass its own", {Master, {18, 20, 20}}, 3, {}},
      {"but passes two on a safe cell", {Master, {20}, {22, 22}}, 3, {21, 22, 23}},
      {"a pair cannot pass a pair", {Master, {18, 18}, {19, 19}}, 4, {}},
      {"nor land on a lone pin", {Master, {18, 18}, {20}}, 4, {}},
      {"nor on its own pair", {Master, {18, 18, 20, 20}}, 4, {}},
      {"but passes a lone pin", {Master, {18, 18}, {19}}, 4, {19, 20}},
      {"a pair ahead does not close the yard", {Master, {kYard}, {3, 3}}, 6, {1}},
      {"a pair blocks the way round", {Master, {50}, {0, 0}}, 3, {}},
      {"but not the way home", {Master, {50}, {0, 0}, true}, 3, {51, 52, 53}},
  };
  for (const auto& c : cases) {
    // The first pin listed moves, so the order of the own pins matters in a row.
    const auto move = PlanMove(c.position.Build(), {0, 0}, c.die);
    EXPECT_EQ(move ? move->walk : Cells{}, c.walk) << c.name;
  }
}

TEST(Move, RefusesNumbersThatNameNothing) {
  // All four pins could move one cell here, so each refusal below is due to the seat, pin or die
  // number alone.
  const Board board = Position{Classic, {5, 5, 5, 5}}.Build();
  for (const PinId id : {PinId{-1, 0}, {4, 0}, {0, -1}, {0, 4}})
    EXPECT_FALSE(PlanMove(board, id, 1));
  for (const int die : {-1, 0, 7}) EXPECT_FALSE(PlanMove(board, {0, 0}, die));
}

TEST(Move, CapturesAsManyAsLand) {
  const struct {
    const char* name;
    Position position;
    int victims;
  } cases[] = {
      {"one takes one", {Classic, {18}, {20}}, 1},
      {"not on a safe cell", {Classic, {20}, {22}}, 0},
      {"not in passing", {Classic, {18}, {19}}, 0},
      {"one does not take two", {Classic, {18}, {20, 20}}, 0},
      {"two do not take one", {Quick, {18, 20}, {20}}, 0},
      {"two take two only in master", {Classic, {18, 20}, {20, 20}}, 0},
      {"a pair takes a pair", {Master, {19, 19}, {20, 20}}, 2},
  };
  for (const auto& c : cases) {
    // In teams seat 2 is the partner of seat 0, and its pins are captured all the same.
    Board board = c.position.Build(/*teams=*/true);
    // The die is 2 throughout, so single pins go from 18 to 20, and the pair on 19 goes one cell
    // to 20.
    const Outcome outcome = Apply(board, PlanMove(board, {0, 0}, 2).value());
    EXPECT_EQ(std::ssize(outcome.victims), c.victims) << c.name;
    // The yard holds the pins never placed plus the victims sent back: for the pair, 4 - 2 + 2 =
    // 4.
    EXPECT_EQ(CountPinsAt(board.seats[2], kYard), 4 - std::ssize(c.position.rivals) + c.victims);
    EXPECT_EQ(board.seats[0].captured, c.victims > 0) << c.name;
    EXPECT_EQ(outcome.extra_turn, c.victims > 0) << c.name;
  }
}

TEST(Move, ASixOrAPinHomeEarnsAnotherTurn) {
  // The second case reaches home by 55 + 2 = 57; the third has neither a six nor a pin home.
  for (const auto& [from, die, again] : {std::tuple{10, 6, true}, {55, 2, true}, {10, 5, false}}) {
    Board board = Position{Classic, {from}}.Build();
    EXPECT_EQ(Apply(board, PlanMove(board, {0, 0}, die).value()).extra_turn, again) << from;
  }
}

TEST(Move, BothPinsOfAPairCountTowardsTheFinish) {
  Board board = Position{Master, {56, 56, 57, 57}, {}, true}.Build();
  const Move move = PlanMove(board, {0, 1}, 2).value();
  // The pin asked for comes first and its mate second. Half of 2 takes both from 56 to 57.
  EXPECT_EQ(move.pins, (std::vector{1, 0}));
  const Outcome outcome = Apply(board, move);
  EXPECT_TRUE(outcome.finished);
  // A pin reaching home normally earns a turn, but a finished seat has nothing left to move.
  EXPECT_FALSE(outcome.extra_turn);
}

TEST(Move, AQuickSeatFinishesWithOnePinAndInATeamClearsTheBoard) {
  for (const bool teams : {false, true}) {
    Board board = Position{Quick, {56, 30}, {}, true}.Build(teams);
    EXPECT_TRUE(Apply(board, PlanMove(board, {0, 0}, 1).value()).finished);
    // The pin left on 30 stays there when playing alone and goes back to the yard in a team.
    EXPECT_EQ(board.seats[0].pins, (std::array{kHome, teams ? kYard : 30, kYard, kYard}));
  }
}

}  // namespace
}  // namespace tavlora::rules
