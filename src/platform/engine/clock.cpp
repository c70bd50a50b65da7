#include "platform/engine/clock.h"

#include <algorithm>
#include <ctime>

namespace tavlora {
namespace {

// After a stall the game goes on where it was instead of racing to catch up.
constexpr double kLongestFrame = 0.25;

}  // namespace

std::chrono::system_clock::time_point Clock::Date() {
  using namespace std::chrono;
  return started_ + duration_cast<system_clock::duration>(duration<double>(real_now_));
}

std::string Clock::LocalDate(const char* format) {
  const std::time_t date = std::chrono::system_clock::to_time_t(Date());
  std::tm local{};
  localtime_r(&date, &local);
  char text[64];
  return {text, std::strftime(text, sizeof text, format, &local)};
}

void Clock::Reset() {
  now_ = delta_ = real_now_ = 0;
  scale_ = 1;
  frame_ = 0;
  started_ = std::chrono::system_clock::now();
}

void Clock::Advance(double real_seconds) {
  ++frame_;
  real_now_ += real_seconds;
  delta_ = std::min(real_seconds, kLongestFrame) * scale_;
  now_ += delta_;
}

}  // namespace tavlora
