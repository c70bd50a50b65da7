/*
 * Runs the bare relay and then the refereed tables, and prints how busy the machine was. The
 * number of tables is checked against the open files allowed before any load starts, so a run that
 * cannot fit ends at once with the reason.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/server/loads.h"
#include "rules/geometry.h"
#include "server/net/file_limit.h"

namespace {

// Each seat is a connection, with a file at both ends: here and in the server.
void RequireFilesFor(int tables) {
  constexpr rlim_t kSpare = 64;  // The database, the log, the listener and the probe.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // With four seats, 2500 tables need 2500 * 4 + 64 = 10064 files.
  const rlim_t needed = static_cast<rlim_t>(tables) * tavlora::rules::kSeats + kSpare;
  if (files.rlim_cur >= needed) return;
  throw std::runtime_error(std::to_string(tables) + " tables need " + std::to_string(needed) +
                           " open files, and this machine allows a process " +
                           std::to_string(files.rlim_cur));
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace tavlora::bench;
  CLI::App app("Measures the server's relay and its refereed tables against a bare relay.",
               "tavlora-bench-server");
  int tables = kTablesByDefault;
  app.add_option("--tables", tables, "Tables of four that play at once")
      ->type_name("N")
      ->check(CLI::Range(kFewestTables, 1'000'000))
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  // Has to come before the check, which reads the limit as this call leaves it.
  tavlora::server::AllowManyConnections();
  RequireFilesFor(tables);
  // The relay is measured first, as its figures are the argument.
  MeasureTables(MeasureRelay(), tables);
  double load = 0;
  // One value asks for the average over the last minute only.
  getloadavg(&load, 1);
  std::printf("Load average %.1f on %u cores\n", load, std::thread::hardware_concurrency());
} catch (const std::exception& error) {
  std::fprintf(stderr, "tavlora-bench-server: %s\n", error.what());
  return EXIT_FAILURE;
}
