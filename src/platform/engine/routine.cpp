/*
 * Passes control between nested routines and the task that runs them: awaiting a routine starts it
 * under its caller's task, and its end resumes the caller. Awaiting a Wait instead hands the
 * waiting frame and its deadlines to the task.
 */
#include "platform/engine/routine.h"

#include "platform/engine/clock.h"
#include "platform/engine/scheduler.h"

namespace tavlora {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) const noexcept {
  // A routine that was stopped meanwhile must not go on in its caller.
  return ended.promise().task->IsAlive() ? ended.promise().caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() { task->Fail(std::current_exception()); }

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

// The awaited routine gets the task before it runs, so that its own waits and exceptions reach
// that task too. Returning its frame resumes it at once.
Routine::Frame Routine::await_suspend(Frame caller) const {
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  return frame_;
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

void Wait::await_suspend(Routine::Frame waiting) const {
  waiting.promise().task->Suspend(waiting, *this);
}

Wait NextFrame() { return {}; }
Wait Seconds(double game_seconds) { return {.until_game_time = Clock::Now() + game_seconds}; }
Wait RealSeconds(double seconds) { return {.until_real_time = Clock::RealNow() + seconds}; }

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace tavlora
