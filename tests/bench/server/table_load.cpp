#include <algorithm>
#include <cstdio>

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

void Report(Tally& tally, double table_share, double whole_share, double kib) {
  std::vector<double>& rolls = tally.roll_milliseconds;
  std::ranges::sort(rolls);
  const auto percentile = [&](int rank) { return rolls.at(rolls.size() * rank / 100); };
  std::printf("Tables: %d refereed, four seats each, for %ld s\n", kTables, kRun.count());
  std::printf("  work                 %zu rolls, %d matches paid, %d begun, %d turns missed\n",
              rolls.size(), tally.matches_paid, tally.matches_begun, tally.missed_turns);
  std::printf("  CPU                  %.0f%% of a core for the tables, %.0f%% with the backend\n",
              100 * table_share, 100 * whole_share);
  std::printf("  a roll is answered   median %.2f ms, 99th percentile %.2f ms (target 5)\n",
              percentile(50), percentile(99));
  std::printf("  memory for a phone   %.1f KiB with its share of the table\n",
              kib / kTables / rules::kSeats);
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
  Report(tally, (MainThreadCpuSeconds(pid) - table_cpu) / kRun.count(),
         (CpuSeconds(pid) - whole_cpu) / kRun.count(), ResidentKib(pid) - idle_kib);

  const auto faults = server::backend::AuditLedger(data.path()).faults;
  if (!faults.empty()) throw std::runtime_error("the ledger does not balance: " + faults.front());
}

}  // namespace tavlora::bench
