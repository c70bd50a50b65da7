/*
 * Runs the real server as a child process and judges it by its first line of output, its exit
 * status and the ledger in its data folder. One test covers starting, refusing to start and
 * stopping on SIGTERM; the other kills the server in mid-match and reads the ledger before and
 * after a restart.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "platform/net/frames/event.h"
#include "server/backend/backend.h"
#include "support/room_requests.h"
#include "support/server_process.h"
#include "support/swarm.h"
#include "support/temp_folder.h"

namespace tavlora::testing {
namespace {

using server::backend::AuditLedger;

TEST(ServerProgram, SaysWhereItListensOrFails) {
  const TempFolder data;
  ServerProcess server(ServerProcess::Command(data.path()));
  EXPECT_THAT(server.first_line(), ::testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+"));

  const TempFolder other;
  const std::string program = ProgramPath("tavlora-server");
  const std::string cheap_bets = other.path() / "bets.json";
  std::ofstream(cheap_bets) << R"({"bets": [50, 100]})";
  // The first server has to stay up through this list: the first command asks for its port and the
  // last for its data folder. Port 70000 lies above the highest TCP port, 65535.
  const std::vector<std::vector<std::string>> hopeless = {
      {program, "--data", other.path(), "--port", std::to_string(server.Port())},
      {program, "--data", other.path(), "--port", "70000"},
      ServerProcess::Command(other.path(), {"--listen", "nowhere"}),
      ServerProcess::Command(other.path(), {"--config", cheap_bets}),
      ServerProcess::Command(data.path())};
  for (const auto& command : hopeless) {
    ServerProcess refused(command);
    ASSERT_EQ(refused.first_line(), "") << command.back();
    EXPECT_GT(refused.Finish(), 0) << command.back();
  }

  Swarm().ConnectGuest(server.Port(), 1);
  kill(server.pid(), SIGTERM);
  EXPECT_EQ(server.Finish(), 0);
}

TEST(ServerProgram, StakesAreOnDiskBeforeTheFirstTurnAndComeBackAfterAKill) {
  const TempFolder data;
  ServerProcess server(ServerProcess::Command(data.path()));
  Swarm swarm;
  bool begun = false;
  for (const int device : {1, 2}) {
    Swarm::Client& phone = swarm.ConnectGuest(server.Port(), device).first;
    phone.on_frame = [&](const std::string& frame) { begun |= frame.starts_with("event 4 "); };
    phone.Send(TableRequest("t", 2));
    phone.SendText(net::WriteEvent(Constants::SEND_GAME_INIT, "{}"));
  }
  swarm.RunUntil([&] { return begun; });
  server.Kill();
  // The ledger is read once the process is gone, so the 200 was written without a clean shutdown.
  EXPECT_EQ(AuditLedger(data.path()).on_tables, 200);

  const ServerProcess restarted(ServerProcess::Command(data.path()));
  EXPECT_EQ(AuditLedger(data.path()).in_accounts, 5000);
}

}  // namespace
}  // namespace tavlora::testing
