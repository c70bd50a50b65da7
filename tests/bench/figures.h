/*
 * Times a piece of work, picks percentiles from the samples, reads this process's memory and
 * prints a figure beside its limit.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace tavlora::bench {

template <class Work>
double Milliseconds(Work&& work) {
  const auto started = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
      .count();
}

inline double Percentile(std::vector<double> samples, double percent) {
  std::ranges::sort(samples);
  // The index is rounded down: nine samples at 50 give 0.5 * 8 = 4, the middle one. There must be
  // at least one sample.
  return samples.at(static_cast<std::size_t>(percent / 100 * (samples.size() - 1)));
}

inline double ResidentMebibytes() {
  std::size_t total = 0, resident = 0;
  // Both numbers are in pages, the whole size first.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

inline void Report(const char* what, double measured, double limit, const char* unit) {
  std::printf("%-62s %8.3f %-3s  under %-4g %s\n", what, measured, unit, limit,
              measured < limit ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace tavlora::bench
