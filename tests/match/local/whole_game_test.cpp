#include <gtest/gtest.h>

#include "support/local_game.h"
#include "support/phone.h"

namespace tavlora::testing {
namespace {

using Seating = std::pair<int, bool>;

class WholeLocalGame : public ::testing::TestWithParam<std::tuple<std::string, Seating>> {};

TEST_P(WholeLocalGame, AgreesWithTheRulesRollByRoll) {
  const auto& [mode, seating] = GetParam();
  const auto [players, teams] = seating;
  Phone phone;
  LocalGame game([&](const std::string& command) { return phone.Do(command); },
                 {mode, players, teams}, /*seed=*/players);
  game.PlayToTheEnd();
  phone.Wait(1);
  EXPECT_FALSE(phone.Board().canRoll);
}

INSTANTIATE_TEST_SUITE_P(Every, WholeLocalGame,
                         ::testing::Combine(::testing::Values("Classic", "Quick", "Master"),
                                            ::testing::Values(Seating{2, false}, Seating{3, false},
                                                              Seating{4, false}, Seating{4, true})),
                         [](const auto& info) {
                           const Seating seating = std::get<1>(info.param);
                           return std::get<0>(info.param) +
                                  (seating.second ? "Teams" : std::to_string(seating.first));
                         });

}  // namespace
}  // namespace tavlora::testing
