#pragma once

#include "support/table_test.h"

namespace tavlora::testing {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Phones in the menu.
class AccountTest : public TableTest {
 protected:
  Phone& Guest() { return *LogInGuests(world, 1)[0]; }

  Phone& SignedIn(const std::string& name) {
    Phone& phone = world.AddPhone();
    SignIn(world, phone, name);
    return phone;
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
};

}  // namespace tavlora::testing
