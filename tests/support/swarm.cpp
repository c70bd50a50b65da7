/*
 * Drives many client connections from one thread with an epoll loop. Step hands incoming frames to
 * each client's on_frame and then runs the actions that have fallen due. Nothing is received or
 * pinged unless RunFor, RunUntil or a call built on them is running.
 */
#include "support/swarm.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <array>
#include <span>

#include "support/room_requests.h"

namespace tavlora::testing {

using namespace std::chrono_literals;

Swarm::Swarm() : epoll_(epoll_create1(EPOLL_CLOEXEC)) {}
Swarm::~Swarm() { close(epoll_); }

Swarm::Client& Swarm::Connect(unsigned short port) {
  // Both epoll and the ping action keep this address. That holds because a deque does not move its
  // elements when it grows at the end.
  Client& client = clients_.emplace_back(port);
  epoll_event watch{EPOLLIN, {&client}};
  epoll_ctl(epoll_, EPOLL_CTL_ADD, client.descriptor(), &watch);
  client.Upgrade();
  RunUntil([&] { return client.IsUpgraded(); });
  // The first delay differs, so that the pings are spread evenly.
  After(clients_.size() * 7ms % 3s, [&, this] { KeepPinging(client); });
  return client;
}

std::pair<Swarm::Client&, std::string> Swarm::ConnectGuest(unsigned short port, int device) {
  Client& client = Connect(port);
  client.Send(net::Hello{"v2.1"});
  return {client, UserIdIn(Ask(client, GuestLogin(device), net::RpcReply::kName))};
}

std::string Swarm::Ask(Client& client, const net::Request& request, std::string_view answer) {
  std::string found;
  // Takes the place of any handler that the client had, and none is left afterwards. Frames that
  // begin otherwise are dropped.
  client.on_frame = [&](const std::string& frame) {
    if (found.empty() && frame.starts_with(answer)) found = frame;
  };
  client.Send(request);
  RunUntil([&] { return !found.empty(); });
  client.on_frame = nullptr;
  return found;
}

void Swarm::After(Clock::duration delay, std::function<void()> action) {
  agenda_.emplace(Clock::now() + delay, std::move(action));
}

void Swarm::RunFor(Clock::duration time) {
  for (const auto end = Clock::now() + time; Clock::now() < end;) Step();
}

void Swarm::RunUntil(const std::function<bool()>& condition) {
  // The condition is asked first, so one that already holds costs no step.
  for (const auto end = Clock::now() + 1min; !condition(); Step()) {
    if (Clock::now() > end) throw std::runtime_error("the server does not answer");
  }
}

void Swarm::Step() {
  std::array<epoll_event, 64> ready;
  const int count = epoll_wait(epoll_, ready.data(), ready.size(), /*milliseconds=*/1);
  // epoll_wait gives -1 when a signal interrupts it, which counts here as no events.
  for (const epoll_event& event : std::span(ready).first(std::max(count, 0))) {
    Client& client = *static_cast<Client*>(event.data.ptr);
    client.Read();
    if (client.HasEnded()) throw std::runtime_error("the server has cut a connection");
    while (const auto frame = client.TakeText()) {
      if (client.on_frame) client.on_frame(*frame);
    }
  }
  const auto now = Clock::now();
  while (!agenda_.empty() && agenda_.begin()->first <= now) {
    // Taken out before it runs, because an action may add to the agenda, as KeepPinging does.
    agenda_.extract(agenda_.begin()).mapped()();
  }
}

void Swarm::KeepPinging(Client& client) {
  client.SendPing();
  After(3s, [&, this] { KeepPinging(client); });
}

}  // namespace tavlora::testing
