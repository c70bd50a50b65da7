#pragma once

#include <deque>
#include <functional>

#include "support/phone.h"
#include "support/test_server.h"

namespace tavlora::testing {

// One server and its phones, whose clocks move together in small steps. What a phone sends has
// reached the server when its command returns, and reaches another phone in the first frame of that
// phone's next command, so the same commands give the same run.
class World {
 public:
  explicit World(TestServer::Setup setup = {}) : server_(setup), next_seed_(setup.seed) {}

  TestServer& server() { return server_; }
  std::deque<Phone>& phones() { return phones_; }
  // It has just been switched on.
  Phone& AddPhone();

  // A tenth of a second at first. A longer step is quicker, and is the longest that a message
  // takes.
  void SetStep(double seconds) { step_ = seconds; }
  // Phones that were stopped or killed are passed over.
  void Wait(double seconds);
  // Asks before each step; false when the time has run out.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit_seconds = 60);

 private:
  void Step(double seconds);

  TestServer server_;
  std::deque<Phone> phones_;
  std::uint64_t next_seed_;
  double step_ = 0.1;
};

}  // namespace tavlora::testing
