#pragma once

#include <chrono>

namespace tavlora::server {

// Rooms, referee and backend never read a clock: the time is passed in, so that a test can own it.
using Duration = std::chrono::milliseconds;
using Time = std::chrono::time_point<std::chrono::system_clock, Duration>;

}  // namespace tavlora::server
