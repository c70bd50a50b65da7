#pragma once

#include <sys/resource.h>

namespace tavlora::server {

// Each connection takes a file descriptor, and the usual soft limit is 1,024.
inline void AllowManyConnections() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace tavlora::server
