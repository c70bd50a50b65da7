/*
 * Walks one list of components through waking, enabling, starting, stepping and ending. Refresh
 * compares the state that a component should have with the one it has, and calls OnEnable or
 * OnDisable on a change; StartNew and Step go by the resulting flags. Ended components stay in the
 * list until Sweep, so indexes and references held by a running step remain valid.
 */
#include "platform/engine/lifecycle.h"

namespace tavlora {
namespace {

// Always walked by index, since a step may add to it.
std::vector<std::shared_ptr<Component>> components;
bool wiring_runs = false;
bool any_ended = false;

}  // namespace

void Component::SetEnabled(bool on) {
  if (std::exchange(switched_on_, on) != on) Lifecycle::Refresh();
}

void Object::Adopt(std::shared_ptr<Component> component) const {
  Lifecycle::Adopt(std::move(component));
}

std::vector<Component*> Object::Components() const { return Lifecycle::ComponentsOf(*this); }

void Lifecycle::Adopt(std::shared_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  if (wiring_runs) return;
  added.awake_ = true;
  if (added.object()) added.Awake();
  Refresh(added);
}

std::vector<Component*> Lifecycle::ComponentsOf(const Object& object) {
  std::vector<Component*> found;
  for (const auto& component : components) {
    if (IsAlive(*component) && component->object() == object) found.push_back(component.get());
  }
  return found;
}

void Lifecycle::WakeTogether(const Action& wiring) {
  // What a wiring makes wakes with the rest of it.
  if (wiring_runs) return wiring();
  struct Wiring {
    Wiring() { wiring_runs = true; }
    // Clears the flag also when the wiring throws, as a failed Find does.
    ~Wiring() { wiring_runs = false; }
  };
  const std::size_t first = components.size();
  {
    const Wiring guard;
    wiring();
    // The size is read anew on each pass, so components added by an Awake are woken here too.
    for (std::size_t i = first; i < components.size(); ++i) {
      if (components[i]->object()) components[i]->Awake();
    }
  }
  // Set only after the last Awake, so that a Refresh set off by one of them cannot enable a
  // component still waiting for its own.
  for (std::size_t i = first; i < components.size(); ++i) components[i]->awake_ = true;
  Refresh();
}

void Lifecycle::Refresh() {
  for (std::size_t i = 0; i < components.size(); ++i) Refresh(*components[i]);
}

void Lifecycle::Refresh(Component& component) {
  const bool enabled = component.awake_ && component.switched_on_ && component.object().IsActive();
  // The new state is stored before the call, so a nested Refresh from OnEnable or OnDisable does
  // not repeat it.
  if (std::exchange(component.enabled_, enabled) != enabled) {
    enabled ? component.OnEnable() : component.OnDisable();
  }
  // A hidden object only disables its component; ending needs the object to be gone.
  if (!component.enabled_ && !component.object()) {
    component.End();
    any_ended = true;
  }
}

// Passes repeat until one starts nothing: if the third component enables the first, the second
// pass starts the first, and the third pass finds nothing and ends the loop.
void Lifecycle::StartNew() {
  // A Start may enable a component that came before it.
  for (bool started_any = true; std::exchange(started_any, false);) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& component = *components[i];
      // A disabled component keeps its flag unset and can start later; an enabled one is marked
      // before Start runs.
      if (!component.enabled_ || std::exchange(component.started_, true)) continue;
      component.Start();
      started_any = true;
    }
  }
}

void Lifecycle::FixedUpdate() { Step(&Component::FixedUpdate); }
void Lifecycle::Update() { Step(&Component::Update); }

void Lifecycle::Step(void (Component::*step)()) {
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.enabled_ && component.started_) (component.*step)();
  }
}

void Lifecycle::Sweep() {
  if (!std::exchange(any_ended, false)) return;
  // Ended components leave the list before their destructors run, so a destructor that reaches the
  // list finds no empty entries.
  std::vector<std::shared_ptr<Component>> ended;
  for (auto& component : components) {
    if (!IsAlive(*component)) ended.push_back(std::move(component));
  }
  std::erase(components, nullptr);
  // Latest first, since later components may refer to earlier ones.
  while (!ended.empty()) ended.pop_back();
}

}  // namespace tavlora
