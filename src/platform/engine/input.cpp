/*
 * Gathers pointer and back key reports between frames and answers questions about them.
 * MovePointer and PressBack record, and BeginFrame turns the records into the held and back states
 * that last for the frame; only the pointer's position takes effect at once. The list of
 * colliders, which Object edits, is here as well for RayCast to search.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/qt/item_access.h"

namespace tavlora {
namespace {

// Half of the smallest target that a finger is asked to hit.
constexpr double kReach = 32;

struct State {
  Vec3 pointer;
  bool down = false;
  bool pressed_since_frame = false;
  bool held = false;
  bool back_since_frame = false;
  bool back = false;
  std::vector<Object> colliders;
} state;

}  // namespace

double Input::DistanceTo(const Object& object) {
  constexpr double kOutOfReach = std::numeric_limits<double>::infinity();
  if (!object.IsActive()) return kOutOfReach;
  const QQuickItem& item = *ItemOf(object);
  const Vec3 offset = object.Position() - state.pointer;
  // Small items get a wider reach: one 40 wide answers up to 32 from its centre, one 100 wide up
  // to 50.
  const bool near = std::abs(offset.x) <= std::max(item.width() / 2, kReach) &&
                    std::abs(offset.z) <= std::max(item.height() / 2, kReach);
  return near ? std::hypot(offset.x, offset.z) : kOutOfReach;
}

bool Object::HasCollider() const {
  return *this && std::ranges::find(state.colliders, *this) != state.colliders.end();
}

void Object::SetCollider(bool enabled) const {
  if (HasCollider() == enabled) return;
  // The same pass drops handles whose objects are gone.
  std::erase_if(state.colliders, [this](const Object& other) { return !other || other == *this; });
  if (enabled) state.colliders.push_back(*this);
}

bool Input::PointerHeld() { return state.held; }
bool Input::BackPressed() { return state.back; }

Object Input::RayCast() {
  if (!state.held || state.colliders.empty()) return {};
  const Object& nearest = *std::ranges::min_element(state.colliders, {}, DistanceTo);
  // The minimum exists even when everything is out of reach, hence the check for infinity.
  return std::isfinite(DistanceTo(nearest)) ? nearest : Object();
}

void Input::MovePointer(Vec3 position, bool down) {
  state.pointer = position;
  state.down = down;
  state.pressed_since_frame |= down;
}

void Input::PressBack() { state.back_since_frame = true; }

void Input::BeginFrame() {
  // The exchange stands first so that it runs even while the pointer is down; otherwise the flag
  // would survive and hold the press a frame past its release.
  state.held = std::exchange(state.pressed_since_frame, false) || state.down;
  state.back = std::exchange(state.back_since_frame, false);
}

void Input::Reset() { state = {}; }

}  // namespace tavlora
