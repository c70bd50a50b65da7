#pragma once

#include "platform/engine/object.h"
#include "platform/engine/signal.h"

namespace tavlora {

class Input {
 public:
  // Whether a finger is on the scene itself, where no button or popup took the press. A press
  // shorter than a frame counts as held for one frame.
  static bool PointerHeld();
  // The active collider that the held finger is on or near; of several, the nearest.
  static Object RayCast();
  // From the finger to the object's centre; infinite when that is hidden or out of reach.
  static double DistanceTo(const Object& object);
  // True for one frame with each press of the back key.
  static bool BackPressed();

  // Any button was tapped.
  static inline Signal<> ButtonTapped;

 private:
  friend class Engine;
  friend class Host;

  static void MovePointer(Vec3 position, bool down);
  static void PressBack();
  static void BeginFrame();
  static void Reset();
};

}  // namespace tavlora
