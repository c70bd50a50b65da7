/*
 * Takes errands from waiting_, runs their work on the backend and puts them in done_ for Deliver
 * to answer; mutex_ guards both queues and is not held during either call.
 */
#include "server/backend_desk.h"

namespace tavlora::server {

BackendDesk::BackendDesk(std::unique_ptr<backend::Backend> backend,
                         std::function<void()> answer_ready)
    : backend_(std::move(backend)), answer_ready_(std::move(answer_ready)) {
  if (answer_ready_) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

bool BackendDesk::Deliver(Time now) {
  std::unique_lock lock(mutex_);
  if (!answer_ready_ && !waiting_.empty()) WorkOffFirst(lock);
  if (done_.empty()) return false;
  const Errand errand = std::move(done_.front());
  done_.pop_front();
  // An answer may Ask again, and Queue locks mutex_, so it must be free by then.
  lock.unlock();
  errand.answer(now);
  return true;
}

void BackendDesk::Queue(Errand errand) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(errand));
  asked_.notify_one();
}

void BackendDesk::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A stop ends the loop only once waiting_ is empty, since the wait then returns the predicate.
  while (asked_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    WorkOffFirst(lock);
    answer_ready_();
  }
}

void BackendDesk::WorkOffFirst(std::unique_lock<std::mutex>& lock) {
  Errand errand = std::move(waiting_.front());
  waiting_.pop_front();
  lock.unlock();
  errand.work(*backend_);
  lock.lock();
  done_.push_back(std::move(errand));
}

}  // namespace tavlora::server
