/*
 * Lets one monkey for each phone loose in a simulated world, from several starting points, and
 * expects no failure and no faults in the server's audit. TapAtRandom holds the common course, and
 * each test supplies the world and the steps that open a round.
 */
#include <gmock/gmock.h>

#include "app/random_tapping/monkey.h"
#include "support/offline_phone.h"
#include "support/online_steps.h"

namespace tavlora::testing {
namespace {

constexpr int kRounds = 2;
constexpr int kActsPerRound = 150;

// The same run each time, unless gtest shuffles; then its seed varies the taps as well.
unsigned Seed() {
  return GTEST_FLAG_GET(shuffle) ? ::testing::UnitTest::GetInstance()->random_seed() : 1;
}

// Each round starts from where `begin` leads, and has to end at the menu.
void TapAtRandom(World& world, const std::function<void()>& begin) {
  std::deque<Monkey> monkeys;
  for (Phone& phone : world.phones()) {
    // Gives up to eight phones seeds that no other run shares: seed 1 gives 8 and 9, seed 2 gives
    // 16 and 17.
    monkeys.emplace_back(world, phone, Seed() * 8 + monkeys.size());
  }
  world.SetStep(0.3);
  try {
    for (int round = 0; round < kRounds; ++round) {
      begin();
      for (int act = 0; act < kActsPerRound; ++act) {
        for (Monkey& monkey : monkeys) monkey.Act();
        // Every other act follows the last one with no wait between them, which tries quick taps
        // too.
        if (act % 2 == 0) world.Wait(0.3);
      }
      for (Monkey& monkey : monkeys) monkey.FindTheMenu();
      // The next round's `begin` counts on a freshly started game.
      for (Phone& phone : world.phones()) phone.Restart();
    }
  } catch (const PhoneFailure& failure) {
    for (Monkey& monkey : monkeys) {
      // The failure does not say whose it is, so every monkey tells its trail, with the seed to
      // repeat it.
      ADD_FAILURE() << failure.what() << ", seed " << Seed() << "\n" << monkey.Trail();
    }
  }
  // Checked after a failure as well, since the exception ends above.
  EXPECT_THAT(world.server().Audit().faults, ::testing::IsEmpty());
}

TEST(RandomTapping, FromTheSplashOn) {
  World world({.seed = Seed(), .config = R"({"notices": [{"title": "One"}, {"title": "Two"}]})"});
  world.AddPhone();
  TapAtRandom(world, [] {});
}

TEST(RandomTapping, InALocalGameWithNoServer) {
  World world({.seed = Seed()});
  // Stopped before the phone is added, so the game meets no server from its start.
  world.server().Stop();
  Phone& phone = world.AddPhone();
  TapAtRandom(world, [&] {
    GoToOfflineMenu(phone);
    phone.Tap("ButtonPlayOffline");
    phone.Tap("ButtonPlay");
  });
}

TEST(RandomTapping, InTheMenusOfTwoFriends) {
  World world({.seed = Seed()});
  const Phones phones{&world.AddPhone(), &world.AddPhone()};
  TapAtRandom(world, [&] {
    SignIn(world, *phones[0], "Mira");
    SignIn(world, *phones[1], "Tomas");
  });
}

void TapAtATable(bool refereed) {
  World world({.referee = refereed, .seed = Seed()});
  const Phones phones{&world.AddPhone(), &world.AddPhone()};
  // Counts accounts rather than tables: the first round signs in "Player 1" and "Player 2", the
  // second "Player 3" and "Player 4".
  int tables = 0;
  TapAtRandom(world, [&] {
    // New accounts each time, since the last round may have spent their gold.
    for (Phone* phone : phones) SignIn(world, *phone, "Player " + std::to_string(++tables));
    SitDown(world, phones, TableKind::Private, "Quick");
  });
}

TEST(RandomTapping, AtARefereedTable) { TapAtATable(true); }
TEST(RandomTapping, AtAPeerHostedTable) { TapAtATable(false); }

}  // namespace
}  // namespace tavlora::testing
