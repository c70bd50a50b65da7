#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/json/result.h"
#include "platform/net/frames/endpoint.h"
#include "server/net/event_loop.h"
#include "server/net/port.h"
#include "server/service.h"

namespace tavlora::server {

struct ServerOptions {
  std::string address = "127.0.0.1";
  unsigned short port = net::kDefaultPort;
  std::filesystem::path data_folder;
  std::filesystem::path config_file;
  // Without it the rooms have no referee.
  std::function<referee::Dice()> make_dice = referee::SecretDice;
  // Whoever gives a clock also calls Beat and Advance, and the server starts no thread.
  std::function<Time()> clock;
  // Called after each beat.
  std::function<void(const Port&)> on_beat;
};

// The service behind its port, kept going by the event loop.
class Server {
 public:
  static Result<std::unique_ptr<Server>> Start(EventLoop& loop, const ServerOptions& options);

  Port& port() { return *port_; }
  Service& service() { return service_; }

 private:
  Server(EventLoop& loop, const ServerOptions& options, std::unique_ptr<Port> port,
         std::unique_ptr<backend::Backend> backend);

  Service::Setup SetupFor(EventLoop& loop, const ServerOptions& options);
  void Beat();
  void WakeAt(Time time);
  void Wake();

  const std::function<void(const Port&)> on_beat_;
  const std::unique_ptr<Port> port_;
  Timer beat_;
  Timer alarm_;
  std::optional<Time> alarm_time_;
  Service service_;
};

}  // namespace tavlora::server
