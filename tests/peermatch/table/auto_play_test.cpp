/*
 * Runs the automatic choice of a pin over a table of boards, with seat 0 to move and seat 2
 * opposite. Many cases also offer a pin that a later test would take, so a changed order of tests
 * shows up as another pick.
 */
#include "peermatch/table/auto_play.h"

#include <gtest/gtest.h>

namespace tavlora::peer {
namespace {

using rules::Variant;
using Pins = std::array<int, 4>;

constexpr Pins kInYard{-1, -1, -1, -1};

// Where the opposite seat's pin stands when it is on that index of the mover's path.
constexpr int Facing(int index) { return (index + 26) % 52; }

struct Case {
  const char* rule;
  // Indices count along the owner's path, with -1 for the yard. Facing converts between the two
  // paths: a prey on the mover's 16 is written as 42, and pin 2 takes it from 10 with a six
  // although pin 0 could leave the yard.
  Pins own, opposite;
  int die;
  // Empty when no pin may move.
  std::optional<int> pick;
  Variant variant = Variant::Classic;
  bool teams = false;
};

TEST(AutoPlay, TriesItsSixTestsInOrder) {
  for (const Case& test : std::vector<Case>{
           {"nothing may move", kInYard, kInYard, 3, std::nullopt},
           {"a capture comes before the yard", {-1, 30, 10, -1}, {Facing(16), -1, -1, -1}, 6, 2},
           {"a partner is no prey",
            {-1, 30, 10, -1},
            {Facing(16), -1, -1, -1},
            6,
            0,
            Variant::Classic,
            true},
           {"the yard comes before the home stretch", {48, -1, -1, -1}, {3, -1, -1, -1}, 6, 1},
           {"the home stretch, first pin first", {20, 47, 50, -1}, {3, -1, -1, -1}, 2, 1},
           {"but not behind an opponent", {20, 47, 52, -1}, {Facing(51), -1, -1, -1}, 2, 2},
           {"nor before a capture in Quick",
            {20, 48, -1, -1},
            {3, -1, -1, -1},
            2,
            0,
            Variant::Quick},
           {"fleeing comes before the chase",
            {30, 12, -1, -1},
            {Facing(10), Facing(34), -1, -1},
            1,
            1},
           {"a safe pin does not flee", {30, 14, -1, -1}, {Facing(12), -1, -1, -1}, 1, 0},
           {"the chase", {40, 15, -1, -1}, {Facing(19), -1, -1, -1}, 2, 1},
           {"no chase that overtakes", {40, 15, -1, -1}, {Facing(16), -1, -1, -1}, 2, 0},
           {"the foremost pin", {5, 41, 20, -1}, kInYard, 3, 1},
           {"whose path is free", {5, 41, 20, -1}, {Facing(42), -1, -1, -1}, 3, 2},
           {"the first movable pin when no test picks", {57, 48, 50, -1}, kInYard, 3, 1},
           {"a pair near home reads no cell beyond it",
            {55, 55, 57, 57},
            {3, -1, -1, -1},
            4,
            0,
            Variant::Master},
       }) {
    rules::Board board = rules::NewBoard(test.variant, 4, test.teams);
    board.seats[0].pins = test.own;
    // The Quick case depends on this flag being unset, since its pin at 48 is passed over for want
    // of a capture. In the Master case 55 plus 4 would be 59, past the last index, 57.
    board.seats[0].captured = test.variant == Variant::Master;
    board.seats[2].pins = test.opposite;
    EXPECT_EQ(OnAutoPlayBotSelectPinToMove(board, 0, test.die), test.pick) << test.rule;
  }
}

}  // namespace
}  // namespace tavlora::peer
