#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tavlora {

// The only time that the game knows, in seconds. It stands still within a frame.
class Clock {
 public:
  static constexpr double kFixedStep = 0.02;

  // Game time follows the time scale.
  static double Now() { return now_; }
  static double Delta() { return delta_; }
  static void SetTimeScale(double scale) { scale_ = scale; }

  static double RealNow() { return real_now_; }
  static std::uint64_t Frame() { return frame_; }
  // The date at the start plus the real time since.
  static std::chrono::system_clock::time_point Date();
  // That date in the local time zone, in a format of strftime.
  static std::string LocalDate(const char* format);

 private:
  friend class Engine;
  static void Reset();
  static void Advance(double real_seconds);

  static inline double now_ = 0;
  static inline double delta_ = 0;
  static inline double scale_ = 1;
  static inline double real_now_ = 0;
  static inline std::uint64_t frame_ = 0;
  static inline std::chrono::system_clock::time_point started_;
};

}  // namespace tavlora
