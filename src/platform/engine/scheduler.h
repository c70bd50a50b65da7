#pragma once

#include <cstdint>
#include <exception>

#include "platform/engine/routine.h"
#include "platform/engine/scope.h"

namespace tavlora {

// One started routine with the routines that it awaits.
struct Task {
 public:
  Task(Routine routine, Lifetime owner);

  bool IsAlive() const { return !owner_.expired(); }
  bool IsDue() const;
  // Rethrows what the routine threw.
  void Resume();
  void Suspend(std::coroutine_handle<> innermost, const Wait& wait);
  void Stop() { owner_.reset(); }
  void Fail(std::exception_ptr failure);

 private:
  Routine routine_;
  Lifetime owner_;
  std::coroutine_handle<> innermost_;
  Wait wait_;
  std::uint64_t suspended_in_frame_ = 0;
  std::exception_ptr failure_;
};

namespace scheduler {

RoutineHandle Start(Routine routine, Lifetime owner);
// In the order in which they were started.
void ResumeDue();
// Frees the routines that have ended. Only between frames, when none of them is on the stack.
void Sweep();

}  // namespace scheduler
}  // namespace tavlora
