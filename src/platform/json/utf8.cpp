#include "platform/json/utf8.h"

namespace tavlora {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t Utf8CharacterSize(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || text.size() < size) return 0;

  char32_t code = lead & (0x7F >> size);
  for (const unsigned char byte : text.substr(1, size - 1)) {
    if (!IsContinuation(byte)) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return overlong || surrogate || code > 0x10FFFF ? 0 : size;
}

bool IsUtf8(std::string_view text) {
  while (const std::size_t size = Utf8CharacterSize(text)) text.remove_prefix(size);
  return text.empty();
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  for (const unsigned char byte : text) {
    if (!IsContinuation(byte)) length += byte >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace tavlora
