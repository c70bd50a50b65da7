#pragma once

#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

// Timed changes, in game time. Each is a routine: await it, or Run it and keep the handle.
namespace tavlora::tween {

// Calls `step` every frame with the share of the time that has passed, last of all with 1.
Routine Over(double seconds, std::function<void(double)> step);

// These slow down towards their end.
Routine MoveTo(Object object, Vec3 position, double seconds);
Routine MoveLocalTo(Object object, Vec3 position, double seconds);
// Takes the shortest way about each axis.
Routine RotateTo(Object object, Vec3 degrees, double seconds);
Routine FadeTo(Object object, double opacity, double seconds);

// Swings the scale about its present value and back to it. Elasticity, from 0 to 1, is how far it
// may swing to the other side.
Routine PunchScale(Object object, double punch, double seconds, int vibrations, double elasticity);

}  // namespace tavlora::tween
