/*
 * Moves the server and then each phone by the same step, over and over.
 */
#include "support/world.h"

#include <algorithm>

namespace tavlora::testing {
namespace {

// Taking 0.1 from 1.0 ten times leaves about 1e-16, which would otherwise count as an eleventh
// step.
constexpr double kRounding = 1e-6;

}  // namespace

Phone& World::AddPhone() {
  return phones_.emplace_back(Phone::Setup{
      .server = server_.Url(), .seed = next_seed_++, .while_waiting = [this](int descriptor) {
        server_.ServeUntilReadable(descriptor);
      }});
}

void World::Wait(double seconds) {
  for (; seconds > kRounding; seconds -= step_) Step(std::min(seconds, step_));
}

bool World::WaitUntil(const std::function<bool()>& condition, double limit_seconds) {
  for (double waited = 0; !condition(); waited += step_) {
    // The condition has been asked once more after the last step, and once even with a limit of 0.
    if (waited > limit_seconds - kRounding) return false;
    Step(step_);
  }
  return true;
}

void World::Step(double seconds) {
  server_.Advance(seconds);
  for (Phone& phone : phones_) phone.WaitIfRunning(seconds);
}

}  // namespace tavlora::testing
