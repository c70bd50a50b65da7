#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/scope.h"

namespace tavlora {

// How a lower floor tells a higher one. A listener stays for as long as its owner.
template <class... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  void Connect(const Scope& owner, Listener listener) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.owner.expired(); });
    slots_.push_back({owner.lifetime(), std::move(listener)});
  }

  void Emit(Arguments... arguments) const {
    // A copy, since a listener may connect another.
    for (const Slot& slot : std::vector(slots_)) {
      if (!slot.owner.expired()) slot.listener(arguments...);
    }
  }

 private:
  struct Slot {
    Lifetime owner;
    Listener listener;
  };
  std::vector<Slot> slots_;
};

}  // namespace tavlora
