#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavlora {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step, so that a kill leaves the old content or the new. Only its owner
// can read it. False when it could not be written.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace tavlora
