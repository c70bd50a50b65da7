#pragma once

// Moments travel as texts of the form "2026-12-31 18:00:00", in UTC.

#include <chrono>
#include <optional>
#include <string>

namespace tavlora {

std::string FormatDateTime(std::chrono::sys_seconds moment);
std::optional<std::chrono::sys_seconds> ParseDateTime(const std::string& text);

}  // namespace tavlora
