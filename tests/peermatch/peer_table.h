#pragma once

#include <gmock/gmock.h>

#include "support/online_play.h"

namespace tavlora::testing {

// Real phones at a table of a real server that has no referee. The first phone is the first host.
class PeerTable : public ::testing::Test {
 protected:
  ~PeerTable() override { EXPECT_THAT(world.server().Audit().faults, ::testing::IsEmpty()); }

  void Start(int players, const std::string& variant = "Classic") {
    phones = LogInGuests(world, players);
    SitDown(world, phones, players == 2 ? TableKind::OneOnOne : TableKind::Private, variant);
  }
  void AwaitReturn(Phone& phone) {
    Await(world, "the return", [&] { return IsPlaying(phone) && !Disagreement(phones); });
  }
  std::int64_t Gain(Phone& phone) { return world.server().GoldOf(UserOf(phone)) - 2500; }
  std::vector<std::int64_t> Gains() {
    std::vector<std::int64_t> gains;
    for (Phone* phone : phones) gains.push_back(Gain(*phone));
    return gains;
  }
  void GiveUp(Phone& phone) {
    phone.Back();
    world.Wait(0.5);
    phone.Tap("Button_Yes");
    AwaitScene(world, phone, "Menu");
  }

  World world{{.referee = false}};
  Phones phones;
};

}  // namespace tavlora::testing
