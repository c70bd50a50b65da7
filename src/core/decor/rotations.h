/*
 * Turns objects at a constant speed. The base class takes the starting angle once and then adds to
 * it in each update, and the derived classes differ only in axis and speed.
 */
#pragma once

#include "platform/engine/component.h"

namespace tavlora {

// Turns its object for as long as that is shown.
class SteadyTurn : public Component {
 protected:
  SteadyTurn(Object object, Vec3 degrees_per_second)
      : Component(std::move(object)), degrees_per_second_(degrees_per_second) {}

 private:
  void Start() override { angle = object().EulerAngles(); }
  void Update() override {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 100 degrees a
    // second, a frame of 0.02 seconds adds 2. The sum is kept here and not read back, so a
    // rotation set from elsewhere is overwritten at the next update.
    angle = angle + degrees_per_second_ * Clock::Delta();
    object().SetEulerAngles(angle);
  }

  const Vec3 degrees_per_second_;
  Vec3 angle;
};

class Rotate : public SteadyTurn {
 public:
  // A full turn takes 3.6 seconds.
  explicit Rotate(Object object) : SteadyTurn(std::move(object), {.y = 100}) {}
};

class RotateBg : public SteadyTurn {
 public:
  // About z, against the positive direction, in 7.2 seconds a turn.
  explicit RotateBg(Object object) : SteadyTurn(std::move(object), {.z = -50}) {}
};

// For the picture of a loader.
class LoaderTurn : public SteadyTurn {
 public:
  explicit LoaderTurn(Object object) : SteadyTurn(std::move(object), {.z = -500}) {}
};

class RotateRound : public SteadyTurn {
 public:
  explicit RotateRound(Object object) : SteadyTurn(std::move(object), {.y = 300}) {}
};

}  // namespace tavlora
