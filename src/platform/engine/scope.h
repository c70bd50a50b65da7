#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/routine.h"

namespace tavlora {

using Action = std::function<void()>;

// Expires when its Scope ends.
using Lifetime = std::weak_ptr<const void>;

// The owner of routines, timed calls and callbacks: none of them runs after it has ended. Every
// component is one; a plain class that waits or listens derives from it or holds one.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  // Runs the routine at once, up to its first wait.
  RoutineHandle Run(Routine routine);
  RoutineHandle After(double seconds, Action action);
  RoutineHandle Every(double first, double period, Action action);
  // Stops the routines and timed calls; callbacks stay.
  void StopRoutines();

  // The callback, made to do nothing once this scope has ended.
  template <class Callback>
  auto Guard(Callback callback) const {
    return [alive = lifetime(), callback = std::move(callback)](auto&&... arguments) {
      if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  Lifetime lifetime() const { return alive_; }

 protected:
  // Ends the scope ahead of its destructor.
  void End();

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
  std::shared_ptr<const void> running_ = std::make_shared<char>();
};

}  // namespace tavlora
