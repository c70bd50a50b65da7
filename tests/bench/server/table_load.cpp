/*
 * Lets bots play at many refereed tables on a server process and reports the CPU, response time
 * and memory that this takes, next to the bare relay's figures. MeasureTables seats the tables and
 * warms them up, then clears the tally and reads the CPU clocks, so that the figures cover the run
 * alone. During the run matches are cut short at a steady pace while a RelayProbe times its
 * echoes. An audit of the ledger closes the measurement and throws if it finds a fault.
 */
#include <cstdio>

#include "bench/figures.h"
#include "bench/server/bot_table.h"
#include "bench/server/loads.h"
#include "bench/server/meter.h"
#include "bench/server/relay_probe.h"
#include "server/backend/backend.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace tavlora::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kWarmUp = 5s;
constexpr auto kRun = 30s;
// As if a match took four minutes, so that stakes and payouts go to the disk all the while.
constexpr auto kBetweenEnds = 100ms;
// 30 s / 100 ms = 300 ends.
static_assert(kRun / kBetweenEnds == kFewestTables, "each end is at a table of its own");

// Where the echoes through the bare relay are timed while the tables play.
constexpr auto kBetweenProbes = 50ms;

// Shares are CPU seconds per second of the run: 12 s of CPU in 30 s is 0.4. The whole share covers
// all threads and can exceed 1.
struct Measured {
  double table_share = 0;
  double whole_share = 0;
  double kib_per_phone = 0;
};

// Each figure beside what the bare relay needs on the same machine in the same run: its share of
// a core as the events a second that the bare relay passes on with as much.
void Print(int tables, const Tally& tally, const Measured& ours, const BareRelay& bare,
           const std::vector<double>& echoes) {
  const std::vector<double>& rolls = tally.roll_milliseconds;
  // A share of 0.4 with 20 us an event makes 0.4 * 1e6 / 20 = 20,000 events a second.
  const auto bare_events = [&](double share) { return share * 1e6 / bare.microseconds_per_event; };
  std::printf("Tables: %d refereed, four seats each, for %ld s\n", tables, kRun.count());
  std::printf("  %zu rolls (median %.2f ms), %d matches paid, %d begun, %d turns missed\n",
              rolls.size(), Percentile(rolls, 50), tally.matches_paid, tally.matches_begun,
              tally.missed_turns);
  std::printf("  the tables take %.1f%% of a core, what the bare relay takes for %.0f events/s\n",
              100 * ours.table_share, bare_events(ours.table_share));
  std::printf("  with the backend's thread %.1f%%, what the bare relay takes for %.0f events/s\n",
              100 * ours.whole_share, bare_events(ours.whole_share));
  std::printf(
      "  a roll is answered in %.2f ms at the 99th percentile, an event comes back through\n"
      "  the bare relay in %.2f ms meanwhile\n",
      Percentile(rolls, 99), Percentile(echoes, 99));
  std::printf(
      "  a phone with its share of the table keeps %.1f KiB, one at the bare relay %.1f KiB\n",
      ours.kib_per_phone, bare.kib_per_phone);
  Report("share of a core for the tables", 100 * ours.table_share, 100, "%");
  Report("the same with the backend's thread", 100 * ours.whole_share, 100, "%");
  Report("a roll is answered, 99th percentile", Percentile(rolls, 99), 5, "ms");
  Report("server memory for a phone, with its share of the table", ours.kib_per_phone, 12, "KiB");
}

}  // namespace

void MeasureTables(const BareRelay& bare, int table_count) {
  // Declared before the server, so the folder is still there when the server is stopped.
  const testing::TempFolder data;
  const testing::ServerProcess server(testing::ServerProcess::Command(data.path()));
  const pid_t pid = server.pid();
  const double idle_kib = ResidentKib(pid);
  testing::Swarm swarm;
  Tally tally;
  // A deque leaves its elements in place as it grows, so a table that has sat down keeps its
  // address.
  std::deque<BotTable> tables;
  for (int number = 0; number < table_count; ++number) {
    BotTable& table = tables.emplace_back(swarm, server.Port(), number, tally);
    table.SitDown();
  }
  swarm.RunFor(kWarmUp);
  // A table that is not playing would make the load look cheaper than it is.
  if (tally.matches_begun != table_count) throw std::runtime_error("not every table has begun");

  RelayProbe probe(swarm);
  // Cleared in place, since the tables were given this very object.
  tally = {};
  for (int end = 0; end < kRun / kBetweenEnds; ++end) {
    // This just queues the ends, from 0 ms to 29.9 s, and they happen inside RunFor. End number
    // 299 indexes the last table needed, so table_count must be at least 300.
    swarm.After(end * kBetweenEnds, [&table = tables[end]] { table.CutShort(); });
  }
  probe.Send(static_cast<int>(kRun / kBetweenProbes), kBetweenProbes);
  // Read last before the run, so that the setup above is not counted.
  const double table_cpu = MainThreadCpuSeconds(pid);
  const double whole_cpu = CpuSeconds(pid);
  swarm.RunFor(kRun);
  const Measured ours{.table_share = (MainThreadCpuSeconds(pid) - table_cpu) / kRun.count(),
                      .whole_share = (CpuSeconds(pid) - whole_cpu) / kRun.count(),
                      .kib_per_phone = (ResidentKib(pid) - idle_kib) / table_count / rules::kSeats};
  Print(table_count, tally, ours, bare, probe.Milliseconds());

  // Comes after the printing, so the figures are out even if the audit throws.
  const auto faults = server::backend::AuditLedger(data.path()).faults;
  if (!faults.empty()) throw std::runtime_error("the ledger does not balance: " + faults.front());
}

}  // namespace tavlora::bench
