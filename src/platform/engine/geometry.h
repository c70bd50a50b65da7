#pragma once

#include <algorithm>

namespace tavlora {

// The screen is seen from above: x runs to the right and z upwards, in layout units; y is the
// stacking order. As Euler angles: degrees about each axis.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const Vec3&) const = default;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
};

// The fraction is held between 0 and 1, and 1 gives `to` exactly.
template <class T>
T Lerp(T from, T to, double fraction) {
  return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.0);
}

// Channels from 0 to 1; white by default.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  bool operator==(const Color&) const = default;
};

inline constexpr double kScreenWidth = 540;
inline constexpr double kScreenHeight = 960;

}  // namespace tavlora
