#include "platform/engine/tween.h"

#include <cmath>
#include <numbers>

#include "platform/engine/clock.h"

namespace tavlora::tween {
namespace {

template <class T>
Routine Change(Object object, void (Object::*set)(T) const, T from, T to, double seconds) {
  return Over(seconds, [=](double t) { (object.*set)(Lerp(from, to, t * (2 - t))); });
}

// The angle that looks like `from` and lies nearest to `to`.
double NearestTurn(double from, double to) { return to - std::remainder(to - from, 360); }

}  // namespace

Routine Over(double seconds, std::function<void(double)> step) {
  const double start = Clock::Now();
  while (Clock::Now() - start < seconds - 1e-6) {
    step((Clock::Now() - start) / seconds);
    co_await NextFrame();
  }
  step(1);
}

Routine MoveTo(Object object, Vec3 position, double seconds) {
  return Change(object, &Object::SetPosition, object.Position(), position, seconds);
}

Routine MoveLocalTo(Object object, Vec3 position, double seconds) {
  return Change(object, &Object::SetLocalPosition, object.LocalPosition(), position, seconds);
}

Routine RotateTo(Object object, Vec3 degrees, double seconds) {
  const Vec3 now = object.EulerAngles();
  const Vec3 from{NearestTurn(now.x, degrees.x), NearestTurn(now.y, degrees.y),
                  NearestTurn(now.z, degrees.z)};
  return Change(object, &Object::SetEulerAngles, from, degrees, seconds);
}

Routine FadeTo(Object object, double opacity, double seconds) {
  return Change(object, &Object::SetOpacity, object.Opacity(), opacity, seconds);
}

Routine PunchScale(Object object, double punch, double seconds, int vibrations, double elasticity) {
  return Over(seconds, [=, rest = object.Scale()](double t) {
    const double swing = std::sin(t * vibrations * std::numbers::pi) * (1 - t);
    object.SetScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
  });
}

}  // namespace tavlora::tween
