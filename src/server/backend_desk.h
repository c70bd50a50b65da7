#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "server/backend/backend.h"
#include "server/clock.h"

namespace tavlora::server {

// Keeps the backend's waits for the disk and for password hashes away from the tables. Questions
// are worked off in order, and their answers are handed out by Deliver.
class BackendDesk {
 public:
  // `answer_ready` is called on the desk's own thread. Without it there is no such thread, and
  // Deliver does the work as well.
  BackendDesk(std::unique_ptr<backend::Backend> backend, std::function<void()> answer_ready);

  // Calls `question(backend)` there, and later `answer(result, now)` here.
  template <class Question, class Answer>
  void Ask(Question question, Answer answer) {
    using Outcome = std::invoke_result_t<Question, backend::Backend&>;
    const auto outcome = std::make_shared<std::optional<Outcome>>();
    Queue({[question = std::move(question), outcome](backend::Backend& backend) {
             outcome->emplace(question(backend));
           },
           [answer = std::move(answer), outcome](Time now) { answer(std::move(**outcome), now); }});
  }

  // Hands out one answer; false when none is ready.
  bool Deliver(Time now);

  // At once, on the caller's thread.
  backend::Offer OfferAt(Time now) const { return backend_->OfferAt(now); }

 private:
  struct Errand {
    std::function<void(backend::Backend&)> work;
    std::function<void(Time)> answer;
  };

  void Queue(Errand errand);
  void Work(const std::stop_token& stop);
  void WorkOffFirst(std::unique_lock<std::mutex>& lock);

  const std::unique_ptr<backend::Backend> backend_;
  const std::function<void()> answer_ready_;
  std::mutex mutex_;
  std::condition_variable_any asked_;
  std::deque<Errand> waiting_;
  std::deque<Errand> done_;
  // Last, so that it finishes the waiting work before anything else is destroyed.
  std::jthread thread_;
};

}  // namespace tavlora::server
