/*
 * Turns a URL-encoded body into a map of decoded fields. The text is cut at '&' and '=' before it
 * is decoded, so an escaped %26 or %3D stays part of its key or value.
 */
#include "server/backend/api/web_form.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/json/utf8.h"
#include "server/backend/refusal.h"

namespace tavlora::server::backend {
namespace {

constexpr std::size_t kMostFields = 32;
constexpr char kMalformed[] = "Invalid request";

// What comes before the separator; `text` keeps what comes after it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // The extra 1 skips the separator. The last piece has none, so the minimum keeps the cut within
  // the text.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

char Unescape(std::string_view digits) {
  unsigned char byte = 0;
  const char* const end = digits.data() + digits.size();
  // Both digits must be used up: "4" is too short, and "4g" stops the parse early.
  Require(digits.size() == 2 && std::from_chars(digits.data(), end, byte, 16).ptr == end,
          kMalformed);
  return static_cast<char>(byte);
}

std::string Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      // For a '%' at the very end substr gives an empty view, which Unescape refuses.
      decoded += Unescape(text.substr(i + 1, 2));
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  // Checked after decoding, since escapes can produce any byte.
  Require(IsUtf8(decoded), kMalformed);
  return decoded;
}

}  // namespace

json::StringMap ReadWebForm(std::string_view body) {
  json::StringMap fields;
  while (!body.empty()) {
    std::string_view field = TakeUntil(body, '&');
    const std::string key = Decode(TakeUntil(field, '='));
    // A field without '=' gets an empty value.
    fields.Set(key, Decode(field));
    Require(fields.size() <= kMostFields, kMalformed);
  }
  return fields;
}

}  // namespace tavlora::server::backend
