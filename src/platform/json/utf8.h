#pragma once

#include <cstddef>
#include <string_view>

namespace tavlora {

// The bytes of the character that starts the text; 0 when they are not well-formed UTF-8.
std::size_t Utf8CharacterSize(std::string_view text);

bool IsUtf8(std::string_view text);

// The length by which names and passwords are judged: a character beyond U+FFFF counts twice.
std::size_t Utf16Length(std::string_view text);

}  // namespace tavlora
