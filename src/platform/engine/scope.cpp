#include "platform/engine/scope.h"

#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/scheduler.h"

namespace tavlora {
namespace {

Routine CallOnce(double seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine CallRepeatedly(double first, double period, Action action) {
  double due = Clock::Now() + first;
  for (;;) {
    co_await Seconds(due - Clock::Now());
    action();
    due = std::max(due + period, Clock::Now());
  }
}

}  // namespace

RoutineHandle Scope::Run(Routine routine) { return scheduler::Start(std::move(routine), running_); }

RoutineHandle Scope::After(double seconds, Action action) {
  return Run(CallOnce(seconds, std::move(action)));
}

RoutineHandle Scope::Every(double first, double period, Action action) {
  return Run(CallRepeatedly(first, period, std::move(action)));
}

void Scope::StopRoutines() {
  if (alive_) running_ = std::make_shared<char>();
}

void Scope::End() {
  alive_.reset();
  running_.reset();
}

}  // namespace tavlora
