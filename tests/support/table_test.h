#pragma once

#include <gmock/gmock.h>

#include "support/online_play.h"

namespace tavlora::testing {

// Real phones and a real server. Every test ends with an audit of its gold.
class TableTest : public ::testing::Test {
 protected:
  explicit TableTest(TestServer::Setup setup = {}) : world(std::move(setup)) {}
  ~TableTest() override { EXPECT_THAT(world.server().Audit().faults, ::testing::IsEmpty()); }

  void Start(int players, const std::string& variant = "Classic") {
    phones = LogInGuests(world, players);
    SitDown(world, phones, players == 2 ? TableKind::OneOnOne : TableKind::Private, variant);
  }

  // Taps each in turn, and gives the server and the popups time to follow.
  void Go(Phone& phone, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      phone.Tap(button);
      world.Wait(0.4);
    }
  }

  void AwaitReturn(Phone& phone) {
    Await(world, "the return", [&] { return IsPlaying(phone) && !Disagreement(phones); });
  }

  void GiveUp(Phone& phone) {
    phone.Back();
    ConfirmExit(phone);
  }

  void ConfirmExit(Phone& phone) {
    world.Wait(0.5);
    phone.Tap("Button_Yes");
    AwaitScene(world, phone, "Menu");
  }

  std::int64_t Gain(Phone& phone) { return world.server().GoldOf(UserOf(phone)) - 2500; }

  World world;
  Phones phones;
};

}  // namespace tavlora::testing
