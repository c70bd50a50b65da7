#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "bench/server/loads.h"
#include "server/net/file_limit.h"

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

  tavlora::server::AllowManyConnections();
  MeasureTables(MeasureRelay(), tables);
  double load = 0;
  getloadavg(&load, 1);
  std::printf("Load average %.1f on %u cores\n", load, std::thread::hardware_concurrency());
} catch (const std::exception& error) {
  std::fprintf(stderr, "tavlora-bench-server: %s\n", error.what());
  return EXIT_FAILURE;
}
