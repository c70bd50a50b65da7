#pragma once

#include <string>
#include <string_view>

namespace tavlora {

// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace tavlora
