/*
 * Opens the port and the backend, then keeps one service going on the event loop. One timer beats
 * at a fixed interval, the other rings at the earliest time the service asks for, and both lead to
 * Advance. If the options bring a clock, neither timer is started and the caller drives the
 * service.
 */
#include "server/server.h"

namespace tavlora::server {
namespace {

Time SystemTime() { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }

// On Linux this link names the running program, so the assets are found whatever the working
// directory is.
std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace

Result<std::unique_ptr<Server>> Server::Start(EventLoop& loop, const ServerOptions& options) {
  // The port comes first: a second server must fail before it refunds the first one's matches.
  auto port = Port::Open(loop, options.address, options.port);
  if (!port) return Error{port.error()};
  auto backend = backend::Backend::Open({.data_folder = options.data_folder,
                                         .config_file = options.config_file,
                                         .assets_folder = ProgramFolder() / "assets",
                                         .loopback = (*port)->IsLoopback()},
                                        options.clock ? options.clock() : SystemTime());
  if (!backend) return Error{backend.error()};
  return std::unique_ptr<Server>(new Server(loop, options, std::move(*port), std::move(*backend)));
}

// service_ is declared last, so the timers and alarm_time_ that its wake calls use are built
// before it and outlive it.
Server::Server(EventLoop& loop, const ServerOptions& options, std::unique_ptr<Port> port,
               std::unique_ptr<backend::Backend> backend)
    : on_beat_(options.on_beat),
      port_(std::move(port)),
      beat_(loop, [this] { Beat(); }),
      alarm_(loop, [this] { Wake(); }),
      service_(*port_, std::move(backend), SetupFor(loop, options)) {
  port_->Serve(service_);
  if (!options.clock) beat_.Set(net::kBeat);
}

Service::Setup Server::SetupFor(EventLoop& loop, const ServerOptions& options) {
  if (options.clock) return {.clock = options.clock, .make_dice = options.make_dice};
  return {.clock = SystemTime,
          .make_dice = options.make_dice,
          .wake_at = [this](Time time) { WakeAt(time); },
          .wake_now = [this, &loop] { loop.Post([this] { service_.Advance(); }); }};
}

void Server::Beat() {
  beat_.Set(net::kBeat);
  port_->Beat();
  // The system clock may have been set since the alarm was.
  Wake();
  if (on_beat_) on_beat_(*port_);
}

void Server::WakeAt(Time time) {
  // Only the earliest time counts: with the alarm at 500, a call for 800 is ignored and one for
  // 300 replaces it.
  if (alarm_time_ && alarm_time_ <= time) return;
  alarm_time_ = time;
  alarm_.Set(time - SystemTime());
}

void Server::Wake() {
  // Cleared first, or a WakeAt from within Advance would be measured against the old time and
  // could be ignored.
  alarm_time_.reset();
  service_.Advance();
}

}  // namespace tavlora::server
