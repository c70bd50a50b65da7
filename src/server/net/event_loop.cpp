/*
 * Wraps one io_context on which socket handlers, posted tasks and timers take turns. Run blocks
 * until a stop; Poll and RunUntilReadable restart the context first, since a stopped or drained
 * one would do nothing. A timer's handler holds its state weakly, so destroying the Timer drops
 * the callback.
 */
#include "server/net/event_loop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

namespace tavlora::server {

namespace asio = boost::asio;

EventLoop::EventLoop() : context_(std::make_unique<asio::io_context>(1)) {}
EventLoop::~EventLoop() = default;

void EventLoop::Run() {
  asio::signal_set signals(*context_, SIGINT, SIGTERM);
  signals.async_wait([this](boost::system::error_code error, int) {
    // Leaving Run cancels the wait, and a later Poll may still call this with an error.
    if (!error) Stop();
  });
  context_->run();
}

void EventLoop::Stop() { context_->stop(); }

void EventLoop::Poll() {
  context_->restart();
  context_->poll();
}

void EventLoop::RunUntilReadable(int descriptor, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  // Shared, since the cancelled wait may call its handler after this returns.
  const auto readable = std::make_shared<bool>(false);
  asio::posix::stream_descriptor watched(*context_, descriptor);
  watched.async_wait(watched.wait_read, [readable](auto) { *readable = true; });
  context_->restart();
  while (!*readable && context_->run_one_until(give_up) > 0) {
  }
  // Without this the destructor would close the caller's descriptor.
  watched.release();
}

void EventLoop::Post(std::function<void()> task) { asio::post(*context_, std::move(task)); }

struct Timer::State {
  asio::steady_timer timer;
  std::function<void()> callback;
};

Timer::Timer(EventLoop& loop, std::function<void()> callback)
    : state_(
          std::make_shared<State>(State{asio::steady_timer(loop.context()), std::move(callback)})) {
}

Timer::~Timer() = default;

void Timer::Set(std::chrono::milliseconds delay) {
  state_->timer.expires_after(delay);
  state_->timer.async_wait([weak = std::weak_ptr(state_)](boost::system::error_code error) {
    if (const auto state = weak.lock(); state && !error) state->callback();
  });
}

}  // namespace tavlora::server
