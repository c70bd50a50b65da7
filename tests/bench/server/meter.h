/*
 * Reads a running process's CPU time and resident memory from Linux. The CPU figures are totals
 * since the process started, so callers subtract an earlier reading from a later one.
 */
#pragma once

#include <sys/types.h>
#include <time.h>

#include <fstream>
#include <string>

namespace tavlora::bench {

// Of all the process's threads.
inline double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

inline double MainThreadCpuSeconds(pid_t process) {
  double nanoseconds = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/schedstat") >> nanoseconds;
  return nanoseconds / 1e9;
}

inline double ResidentKib(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != "VmRSS:";) {
  }
  // Stays 0 when the file is gone or has no VmRSS line.
  double kib = 0;
  status >> kib;
  return kib;
}

}  // namespace tavlora::bench
