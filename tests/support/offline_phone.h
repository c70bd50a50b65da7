#pragma once

#include "support/phone.h"

namespace tavlora::testing {

// From the splash of a phone that reaches no server.
inline void GoToOfflineMenu(Phone& phone) {
  phone.Wait(0.1);
  phone.Tap("ButtonOffline");
}

// A phone with no server, showing the menu. After a restart it is on the splash again.
class OfflinePhone : public Phone {
 public:
  explicit OfflinePhone(Setup setup = Setup()) : Phone(std::move(setup)) { GoToOfflineMenu(*this); }
};

}  // namespace tavlora::testing
