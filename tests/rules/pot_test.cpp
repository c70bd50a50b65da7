/*
 * Checks the size of the pot and how it is split among winners.
 */
#include <gmock/gmock.h>

#include "rules/pot.h"

namespace tavlora::rules {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Pot, IsEveryStakeAndIsSharedEvenlyWithTheRestToTheFirst) {
  EXPECT_EQ(Pot(100, 4), 400);
  EXPECT_THAT(Shares(Pot(100, 4), 2), ElementsAre(200, 200));
  EXPECT_THAT(Shares(Pot(100, 4), 1), ElementsAre(400));
  // Two shares of 200 leave 1 over, which goes to the first.
  EXPECT_THAT(Shares(401, 2), ElementsAre(201, 200));
  // No winners give an empty list, not a division by zero.
  EXPECT_THAT(Shares(400, 0), IsEmpty());
}

}  // namespace
}  // namespace tavlora::rules
