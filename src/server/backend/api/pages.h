#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavlora::server::backend {

inline constexpr char kPageType[] = "text/html; charset=utf-8";

// The terms of service and the privacy policy, which the settings link to.
std::optional<std::string> PageAt(std::string_view path);

}  // namespace tavlora::server::backend
