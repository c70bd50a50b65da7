#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

namespace tavlora::server {

// How many file descriptors this process may hold.
inline rlim_t FileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur;
}

// Whether this process could open so many more files now.
inline bool CanOpenFiles(int count) {
  std::vector<int> opened;
  while (std::ssize(opened) < count) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) break;
    opened.push_back(fd);
  }
  for (const int fd : opened) close(fd);
  return std::ssize(opened) == count;
}

// Each connection takes a file descriptor, and the usual soft limit is 1,024.
inline void AllowManyConnections() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace tavlora::server
