#include <gtest/gtest.h>

#include "support/online_play.h"

namespace tavlora::testing {
namespace {

// What both phones show after every step of half a minute's play, with a lost connection in it.
std::vector<std::string> Trace() {
  World world({.seed = 7});
  const Phones phones = LogInGuests(world, 2);
  SitDown(world, phones, TableKind::OneOnOne);
  std::vector<std::string> trace;
  for (int step = 0; step < 300; ++step) {
    if (step == 100 || step == 130) phones[1]->Network(step == 130);
    for (Phone* phone : phones) {
      if (IsPlaying(*phone)) TapIfDue(*phone, "Classic");
      trace.push_back(phone->Do("board"));
    }
    world.Wait(0.1);
  }
  EXPECT_TRUE(IsPlaying(*phones[1]));
  return trace;
}

TEST(Replay, TheSameSeedAndTapsGiveTheSameOnlineMatchStepByStep) {
  const std::vector<std::string> first = Trace();
  const std::vector<std::string> second = Trace();
  EXPECT_NE(first.front(), first.back());
  for (std::size_t line = 0; line < first.size(); ++line) ASSERT_EQ(first[line], second[line]);
}

}  // namespace
}  // namespace tavlora::testing
