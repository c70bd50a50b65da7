/*
 * Runs a server on the caller's thread, with a clock moved by hand and dice that can be scripted.
 * Start builds an event loop and a server on it; Poll and ServeUntilReadable run that loop, while
 * Advance also has the service do its timed work. The port, clock, data folder and scripted
 * numbers live outside the server, so they outlast a Stop and Start.
 */
#include "support/test_server.h"

#include <SQLiteCpp/Database.h>

#include <fstream>

#include "server/server.h"

namespace tavlora::testing {

using namespace std::chrono_literals;

TestServer::TestServer(Setup setup) : setup_(std::move(setup)), now_(setup_.start) {
  WriteConfig(setup_.config);
  Start();
}

TestServer::~TestServer() = default;

void TestServer::Stop() {
  // The server goes first, because it was started on this loop.
  server_.reset();
  loop_.reset();
}

void TestServer::Start() {
  Stop();
  server::ServerOptions options{.port = port_,
                                .data_folder = Folder(),
                                .config_file = ConfigFile(),
                                .make_dice = [this] { return MakeDice(); },
                                .clock = [this] { return now_; }};
  if (!setup_.referee) options.make_dice = nullptr;
  loop_ = std::make_unique<server::EventLoop>();
  auto started = server::Server::Start(*loop_, options);
  if (!started) throw std::runtime_error(started.error());
  server_ = std::move(*started);
  // Before the first start port_ is 0 and the system picks; later starts ask for the same port
  // again.
  port_ = server_->port().Number();
}

void TestServer::Poll() {
  if (loop_) loop_->Poll();
}

void TestServer::ServeUntilReadable(int descriptor) {
  loop_ ? loop_->RunUntilReadable(descriptor, 1s)
        : server::EventLoop().RunUntilReadable(descriptor, 1s);
}

void TestServer::Advance(double seconds) {
  const server::Time end =
      now_ + std::chrono::round<server::Duration>(std::chrono::duration<double>(seconds));
  Poll();
  while (server_ && now_ < end) {
    // With deadlines at 0.5 and 3 seconds, Advance(2) stops at 0.5 and then at 2. A deadline
    // already past still moves the clock by 1 ms, so the loop comes to an end.
    now_ = std::clamp(server_->service().NextDeadline().value_or(end), now_ + 1ms, end);
    server_->service().Advance();
  }
  now_ = end;
  Poll();
}

void TestServer::Beat() {
  Poll();
  server_->port().Beat();
  Poll();
}

server::TrafficHandler& TestServer::Intercept(server::TrafficHandler& between) {
  server_->port().Serve(between);
  return server_->service();
}

void TestServer::WriteConfig(const std::string& json) { std::ofstream(ConfigFile()) << json; }

void TestServer::Dice(const std::vector<int>& numbers) {
  // Reversed, because draws are taken from the back: 6, 1, 3 is kept as 3, 1, 6. Numbers left from
  // an earlier call are dropped.
  next_numbers_.assign(numbers.rbegin(), numbers.rend());
}

int TestServer::RoomCount() const { return server_ ? server_->service().RoomCount() : 0; }

server::backend::Gold TestServer::GoldOf(const std::string& user_id) const {
  const SQLite::Database database(Folder() / "tavlora.db");
  SQLite::Statement query(database, "SELECT gold FROM accounts WHERE id = ?");
  query.bind(1, user_id);
  if (!query.executeStep()) throw std::runtime_error("there is no user " + user_id);
  return query.getColumn(0).getInt64();
}

server::backend::Audit TestServer::Audit() const { return server::backend::AuditLedger(Folder()); }

server::referee::Dice TestServer::MakeDice() {
  return [this, seeded = server::referee::SeededDice(setup_.seed++)] {
    // The table's own sequence does not move on while scripted numbers are used.
    if (next_numbers_.empty()) return seeded();
    const int number = next_numbers_.back();
    next_numbers_.pop_back();
    if (number == kBroken) throw std::runtime_error("the die is broken");
    return number;
  };
}

}  // namespace tavlora::testing
