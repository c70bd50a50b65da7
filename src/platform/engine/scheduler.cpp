#include "platform/engine/scheduler.h"

#include <vector>

#include "platform/engine/clock.h"

namespace tavlora {
namespace {

// Sums of frame lengths fall a hair short of the round times that routines wait for.
constexpr double kTolerance = 1e-6;

std::vector<std::shared_ptr<Task>> tasks;

}  // namespace

Task::Task(Routine routine, Lifetime owner)
    : routine_(std::move(routine)), owner_(std::move(owner)), innermost_(routine_.frame_) {
  routine_.frame_.promise().task = this;
}

bool Task::IsDue() const {
  return Clock::Now() + kTolerance >= wait_.until_game_time &&
         Clock::RealNow() + kTolerance >= wait_.until_real_time &&
         Clock::Frame() > suspended_in_frame_ && IsAlive();
}

void Task::Resume() {
  innermost_.resume();
  if (routine_.frame_.done()) Stop();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Task::Suspend(std::coroutine_handle<> innermost, const Wait& wait) {
  innermost_ = innermost;
  wait_ = wait;
  suspended_in_frame_ = Clock::Frame();
}

void Task::Fail(std::exception_ptr failure) {
  failure_ = std::move(failure);
  Stop();
}

RoutineHandle scheduler::Start(Routine routine, Lifetime owner) {
  if (owner.expired()) return {};
  const auto task = std::make_shared<Task>(std::move(routine), std::move(owner));
  tasks.push_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void scheduler::ResumeDue() {
  // By index, since a routine may start others.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->IsDue()) tasks[i]->Resume();
  }
}

void scheduler::Sweep() {
  // Freed after the list is whole again, since a routine's locals may start others as they go.
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : tasks) {
    if (!task->IsAlive()) ended.push_back(std::move(task));
  }
  if (!ended.empty()) std::erase(tasks, nullptr);
}

}  // namespace tavlora
