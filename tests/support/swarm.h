#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>

#include "platform/net/frames/codec.h"
#include "support/bare_socket.h"

namespace tavlora::testing {

// Any number of connections to servers in other processes, on one thread and the wall clock.
class Swarm {
 public:
  using Clock = std::chrono::steady_clock;

  struct Client : BareSocket {
    using BareSocket::BareSocket;
    void Send(const net::Request& request) { SendText(net::WriteRequest(request)); }

    std::function<void(const std::string& frame)> on_frame;
  };

  Swarm();
  ~Swarm();

  // Its handshake is done, and from now on it pings as often as a phone does.
  Client& Connect(unsigned short port);
  // Also logged in, as the guest with that device number, whose id it gives.
  std::pair<Client&, std::string> ConnectGuest(unsigned short port, int device);
  // Sends the request and returns the first frame that begins like the answer.
  std::string Ask(Client& client, const net::Request& request, std::string_view answer);

  void After(Clock::duration delay, std::function<void()> action);
  // Both throw when a connection is cut; the second also when a minute has not been enough.
  void RunFor(Clock::duration time);
  void RunUntil(const std::function<bool()>& condition);

 private:
  void Step();
  void KeepPinging(Client& client);

  const int epoll_;
  std::deque<Client> clients_;
  std::multimap<Clock::time_point, std::function<void()>> agenda_;
};

}  // namespace tavlora::testing
