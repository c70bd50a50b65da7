#pragma once

#include <string_view>

#include "platform/json/string_map.h"

namespace tavlora::server::backend {

// Reads a URL-encoded form. Refuses one that is malformed, too long or not UTF-8.
json::StringMap ReadWebForm(std::string_view body);

}  // namespace tavlora::server::backend
