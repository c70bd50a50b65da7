#pragma once

#include <gmock/gmock.h>

#include "support/online_play.h"

namespace tavlora::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Phones in the menu of a real server. Every test ends with an audit of its gold.
class AccountTest : public ::testing::Test {
 protected:
  ~AccountTest() override { EXPECT_THAT(world.server().Audit().faults, IsEmpty()); }

  Phone& Guest() { return *LogInGuests(world, 1)[0]; }

  Phone& SignedIn(const std::string& name) {
    Phone& phone = world.AddPhone();
    SignIn(world, phone, name);
    return phone;
  }

  // Taps each in turn, and gives the server and the popups time to follow.
  void Go(Phone& phone, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      phone.Tap(button);
      world.Wait(0.4);
    }
  }

  // The message that the button leads to, which is then dismissed.
  std::string Answer(Phone& phone, const char* button) {
    Go(phone, {button});
    const std::string message = phone.Text("TextMessage");
    Go(phone, {"ok"});
    EXPECT_FALSE(phone.Sees("ResponsePopup") || phone.Sees("LoaderPanel")) << message;
    return message;
  }

  void AwaitPoll() { world.Wait(5.5); }

  World world;
};

}  // namespace tavlora::testing
