#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace tavlora::server {

// The one thread on which sockets, rooms and referees run.
class EventLoop {
 public:
  EventLoop();
  ~EventLoop();

  // Until Stop, SIGINT or SIGTERM.
  void Run();
  void Stop();
  // Does what is ready to be done, and waits for nothing.
  void Poll();
  // Serves until the file descriptor has something to read, or the patience has run out.
  void RunUntilReadable(int descriptor, std::chrono::milliseconds patience);

  // The only call that another thread may make.
  void Post(std::function<void()> task);

  boost::asio::io_context& context() { return *context_; }

 private:
  std::unique_ptr<boost::asio::io_context> context_;
};

// Calls back once for each Set, unless it is set anew or destroyed first.
class Timer {
 public:
  Timer(EventLoop& loop, std::function<void()> callback);
  ~Timer();

  void Set(std::chrono::milliseconds delay);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace tavlora::server
