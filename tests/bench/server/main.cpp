#include <cstdio>
#include <cstdlib>
#include <exception>
#include <thread>

#include "bench/server/loads.h"
#include "server/net/file_limit.h"

int main() try {
  tavlora::server::AllowManyConnections();
  tavlora::bench::MeasureTables(tavlora::bench::MeasureRelay());
  double load = 0;
  getloadavg(&load, 1);
  std::printf("Load average %.1f on %u cores\n", load, std::thread::hardware_concurrency());
} catch (const std::exception& error) {
  std::fprintf(stderr, "tavlora-bench-server: %s\n", error.what());
  return EXIT_FAILURE;
}
