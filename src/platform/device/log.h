#pragma once

#include <string_view>

namespace tavlora {

// The system log, on standard error. Debug lines appear with SPDLOG_LEVEL=debug.
struct Log {
  static void Debug(std::string_view line);
  static void Warning(std::string_view line);
};

}  // namespace tavlora
