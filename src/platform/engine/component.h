#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/engine/clock.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/scope.h"

namespace tavlora {

// Behaviour attached to an object; see Object::Add. Fields find their objects where they are
// declared, so a missing one is an error when the scene loads:
//
//   ui::Button ButtonPlay = Find("ButtonPlay");
class Component : public Scope {
 public:
  explicit Component(Object object) : object_(std::move(object)) {}
  virtual ~Component() = default;

  const Object& object() const { return object_; }
  // It is enabled while it is switched on and its object is active.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool on);

 protected:
  // Once, shown or not, when all components of the scene exist.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, ahead of its first Update.
  virtual void Start() {}
  // Every frame while enabled.
  virtual void Update() {}
  // Every Clock::kFixedStep of game time while enabled.
  virtual void FixedUpdate() {}
  // Also when it is destroyed while enabled. Routines go on while it is merely disabled.
  virtual void OnDisable() {}

  Object Find(std::string_view path) const { return object_.Find(path); }
  template <class T, std::size_t N>
  std::array<T, N> FindEach(std::string_view name) const {
    return object_.FindEach<T, N>(name);
  }

 private:
  friend class Lifecycle;

  Object object_;
  bool switched_on_ = true;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

}  // namespace tavlora
