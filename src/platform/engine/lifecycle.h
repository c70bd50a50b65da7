#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"

namespace tavlora {

// Owns every component and takes each through its life, in the order in which they were added.
// Any step may add and destroy components; their memory stays until Sweep.
class Lifecycle {
 public:
  static void Adopt(std::shared_ptr<Component> component);
  static std::vector<Component*> ComponentsOf(const Object& object);
  // Runs `wiring`, and only then wakes the components that it added.
  static void WakeTogether(const Action& wiring);

  // After an object was shown, hidden or destroyed, or a component switched.
  static void Refresh();

  static void StartNew();
  static void FixedUpdate();
  static void Update();
  static void Sweep();

 private:
  static bool IsAlive(const Component& component) { return !component.lifetime().expired(); }
  static void Refresh(Component& component);
  static void Step(void (Component::*step)());
};

}  // namespace tavlora
