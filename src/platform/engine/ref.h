#pragma once

#include <stdexcept>

#include "platform/engine/scope.h"

namespace tavlora {

// A weak pointer to a component or any other scope: it clears itself when that ends.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
  // For an interface that is no scope itself.
  Ref(T& target, const Scope& owner) : target_(&target), lifetime_(owner.lifetime()) {}

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw std::logic_error("used a component that is gone");
    return *target_;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace tavlora
