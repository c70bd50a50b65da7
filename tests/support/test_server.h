#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/backend/types.h"
#include "server/clock.h"
#include "server/referee/dice.h"
#include "support/temp_folder.h"

namespace tavlora::server {
class EventLoop;
class Server;
class TrafficHandler;
}  // namespace tavlora::server

namespace tavlora::testing {

// The real server in this process, on a loopback port and a data folder of its own. It runs only
// inside these calls, and its clock moves only by Advance.
class TestServer {
 public:
  struct Setup {
    bool referee = true;
    // Of the first table's dice; each further table takes the next.
    std::uint32_t seed = 1;
    std::string config = "{}";
    server::Time start = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
  };

  TestServer() : TestServer(Setup()) {}
  explicit TestServer(Setup setup);
  ~TestServer();

  // Stop is a crash as far as phones and tables can tell. Start keeps the port and the folder.
  void Stop();
  void Start();
  bool IsRunning() const { return server_ != nullptr; }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  unsigned short Port() const { return port_; }
  const std::filesystem::path& Folder() const { return folder_.path(); }
  server::Time Now() const { return now_; }

  void Poll();
  // For Phone::Setup::while_waiting.
  void ServeUntilReadable(int descriptor);
  // Meets each deadline on the way at its own time.
  void Advance(double seconds);
  // One second as the sockets count it, for their time limits and rates.
  void Beat();

  // Until the next Stop the sockets speak to `between`, which passes on to the service returned.
  server::TrafficHandler& Intercept(server::TrafficHandler& between);

  void WriteConfig(const std::string& json);
  // The next numbers that are drawn, at whichever table.
  void Dice(const std::vector<int>& numbers);
  // The next draw, at whichever table, throws.
  void BreakDie() { next_numbers_.push_back(kBroken); }

  int RoomCount() const;
  server::backend::Gold GoldOf(const std::string& user_id) const;
  server::backend::Audit Audit() const;

 private:
  static constexpr int kBroken = 0;

  server::referee::Dice MakeDice();
  std::filesystem::path ConfigFile() const { return Folder() / "config.json"; }

  Setup setup_;
  TempFolder folder_;
  server::Time now_;
  unsigned short port_ = 0;
  std::vector<int> next_numbers_;
  std::unique_ptr<server::EventLoop> loop_;
  std::unique_ptr<server::Server> server_;
};

}  // namespace tavlora::testing
