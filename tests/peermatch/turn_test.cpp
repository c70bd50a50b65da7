#include "peermatch/peer_table.h"

namespace tavlora::testing {
namespace {

using PeerTurn = PeerTable;

// Every phone counts the misses of the rolls that it has seen, whoever drew them.
TEST_F(PeerTurn, TheFourthRollFromAFullYardIsASix) {
  Start(2);
  for (Phone* phone : phones) phone->Dice({2, 2, 2, 2});
  for (int turn = 0; turn < 7; ++turn) PlayTurn(world, phones);
  // Each phone shows its own seat at index 0.
  for (const auto& [phone, first, second] : {std::tuple{phones[0], 0, 2}, {phones[1], 2, 0}}) {
    EXPECT_EQ(phone->Board().die, 6);
    EXPECT_THAT(phone->Board().seats[first].pins, ::testing::Contains(1));
    EXPECT_THAT(phone->Board().seats[second].pins, ::testing::Each(-1));
  }
}

}  // namespace
}  // namespace tavlora::testing
