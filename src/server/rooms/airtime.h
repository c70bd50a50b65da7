#pragma once

#include <algorithm>
#include <cstddef>

#include "server/clock.h"

namespace tavlora::server {

// How much one seat may have its room told. A phone that falls behind is cut off, so without this
// a player on a fast line could flood an opponent out of the match.
class Airtime {
 public:
  // False, and nothing is spent, when there is not enough left.
  bool Spend(std::size_t bytes, Time now) {
    const Duration cost((kFrameBytes + bytes) / kBytesPerMillisecond);
    // The system clock may have been set back.
    spent_until_ = std::clamp(spent_until_, now, now + kBurst);
    if (spent_until_ + cost > now + kBurst) return false;
    spent_until_ += cost;
    return true;
  }

 private:
  static constexpr std::size_t kBytesPerMillisecond = 8;
  static constexpr std::size_t kFrameBytes = 64;
  static constexpr Duration kBurst{8000};

  Time spent_until_;
};

}  // namespace tavlora::server
