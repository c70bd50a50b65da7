/*
 * Both calls write through one spdlog logger, which is built on first use and then kept.
 */
#include "platform/device/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace tavlora {
namespace {

spdlog::logger& Logger() {
  static const auto logger = [] {
    // The levels from the environment are registered first, so the logger takes its level as it is
    // created.
    spdlog::cfg::load_env_levels();
    return spdlog::stderr_logger_mt("tavlora");
  }();
  return *logger;
}

}  // namespace

void Log::Debug(std::string_view line) { Logger().log(spdlog::level::debug, line); }
void Log::Warning(std::string_view line) { Logger().log(spdlog::level::warn, line); }

}  // namespace tavlora
