#include <cstdio>

#include "bench/figures.h"
#include "bench/server/bot_table.h"
#include "bench/server/loads.h"
#include "bench/server/meter.h"
#include "server/backend/backend.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace tavlora::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kTables = 2500;
constexpr auto kWarmUp = 5s;
constexpr auto kRun = 30s;
// As if a match took four minutes, so that stakes and payouts go to the disk all the while.
constexpr auto kBetweenEnds = 100ms;

void Print(const Tally& tally, double table_share, double whole_share, double kib) {
  const std::vector<double>& rolls = tally.roll_milliseconds;
  std::printf("Tables: %d refereed, four seats each, for %ld s\n", kTables, kRun.count());
  std::printf("  %zu rolls (median %.2f ms), %d matches paid, %d begun, %d turns missed\n",
              rolls.size(), Percentile(rolls, 50), tally.matches_paid, tally.matches_begun,
              tally.missed_turns);
  Report("share of a core for the tables", 100 * table_share, 100, "%");
  Report("the same with the backend's thread", 100 * whole_share, 100, "%");
  Report("a roll is answered, 99th percentile", Percentile(rolls, 99), 5, "ms");
  Report("server memory for a phone, with its share of the table", kib / kTables / rules::kSeats,
         12, "KiB");
}

}  // namespace

void MeasureTables() {
  const testing::TempFolder data;
  const testing::ServerProcess server(testing::ServerProcess::Command(data.path()));
  const pid_t pid = server.pid();
  const double idle_kib = ResidentKib(pid);
  testing::Swarm swarm;
  Tally tally;
  std::deque<BotTable> tables;
  for (int number = 0; number < kTables; ++number) {
    BotTable& table = tables.emplace_back(swarm, server.Port(), number, tally);
    table.SitDown();
  }
  swarm.RunFor(kWarmUp);
  if (tally.matches_begun != kTables) throw std::runtime_error("not every table has begun");

  tally = {};
  for (int end = 0; end < kRun / kBetweenEnds; ++end) {
    swarm.After(end * kBetweenEnds, [&table = tables[end]] { table.CutShort(); });
  }
  const double table_cpu = MainThreadCpuSeconds(pid);
  const double whole_cpu = CpuSeconds(pid);
  swarm.RunFor(kRun);
  Print(tally, (MainThreadCpuSeconds(pid) - table_cpu) / kRun.count(),
        (CpuSeconds(pid) - whole_cpu) / kRun.count(), ResidentKib(pid) - idle_kib);

  const auto faults = server::backend::AuditLedger(data.path()).faults;
  if (!faults.empty()) throw std::runtime_error("the ledger does not balance: " + faults.front());
}

}  // namespace tavlora::bench
