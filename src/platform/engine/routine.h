#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tavlora {

struct Task;

// A function that can wait for frames to pass. It does nothing until Scope::Run starts it or
// another routine awaits it. Take its parameters by value: references do not outlive a wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
  };

  struct promise_type {
    Task* task = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine();

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const {}

 private:
  friend struct Task;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine. Dropping the handle does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<Task> task_;
};

// What a routine awaits; it always lasts until a later frame.
struct Wait : std::suspend_always {
  double until_game_time = 0;
  double until_real_time = 0;

  void await_suspend(Routine::Frame waiting) const;
};

Wait NextFrame();
Wait Seconds(double game_seconds);
Wait RealSeconds(double seconds);
// Tests at once, then every frame.
Routine Until(std::function<bool()> condition);

}  // namespace tavlora
