/*
 * Turns the command line into ServerOptions and runs the server on one event loop. Describe ties
 * the options to their fields, parsing writes over the defaults, and Run starts the server and
 * blocks until the loop stops. A failed start is told on stderr and ends with a failure status;
 * the address in use goes to stdout, apart from the log on stderr.
 */
#include <signal.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "server/net/file_limit.h"
#include "server/server.h"

namespace tavlora::server {
namespace {

// Longer than the 5 s at which a game that has not logged in asks for maintenance.
constexpr int kQuietBeatsBeforeExit = 6;

// An empty XDG_DATA_HOME counts as unset, and without HOME the path is relative to the working
// directory.
std::filesystem::path DefaultDataFolder() {
  const char* const data_home = std::getenv("XDG_DATA_HOME");
  const char* const home = std::getenv("HOME");
  if (data_home && *data_home) return std::filesystem::path(data_home) / "tavlora-server";
  return std::filesystem::path(home ? home : ".") / ".local/share/tavlora-server";
}

// One busy beat starts the count again. From the sixth quiet beat in a row on, each one asks
// whether the process still exists: signal 0 is checked but never delivered.
auto StopAfterLastPlayer(EventLoop& loop, pid_t game) {
  return [&loop, game, quiet_beats = 0](const Port& port) mutable {
    quiet_beats = port.IsQuiet() ? quiet_beats + 1 : 0;
    if (quiet_beats >= kQuietBeatsBeforeExit && kill(game, 0) != 0) loop.Stop();
  };
}

void Describe(CLI::App& app, ServerOptions& options, EventLoop& loop) {
  app.option_defaults()->always_capture_default();
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return "tavlora-server: " + std::string(error.what()) + "\n";
  });
  app.add_option("--listen", options.address, "The address to listen on")->type_name("ADDRESS");
  app.add_option("--port", options.port, "The port; 0 picks a free one")->type_name("N");
  app.add_option("--data", options.data_folder, "The folder of the database")->type_name("DIR");
  app.add_option("--config", options.config_file, "Settings, read again when the file changes")
      ->type_name("FILE");
  app.add_flag_callback(
      "--no-referee", [&] { options.make_dice = nullptr; }, "Let a phone host each match");
  app.add_option_function<pid_t>(
         "--beside", [&](pid_t game) { options.on_beat = StopAfterLastPlayer(loop, game); },
         "End once this process and the last player have gone")
      ->type_name("PID");
}

int Run(EventLoop& loop, const ServerOptions& options) {
  spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
  // A write to a connection that the peer has closed would otherwise end the process.
  signal(SIGPIPE, SIG_IGN);
  AllowManyConnections();
  const auto server = Server::Start(loop, options);
  if (!server) {
    std::cerr << "tavlora-server: " << server.error() << '\n';
    return EXIT_FAILURE;
  }
  std::cout << "listening on " << (*server)->port().Url() << std::endl;
  loop.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tavlora::server

int main(int argc, char** argv) {
  using namespace tavlora::server;
  // Declared first, as on_beat may hold a reference to it.
  EventLoop loop;
  ServerOptions options{.data_folder = DefaultDataFolder()};
  CLI::App app("Rooms, referee and accounts for Tavlora.", "tavlora-server");
  Describe(app, options, loop);
  CLI11_PARSE(app, argc, argv);
  return Run(loop, options);
}
