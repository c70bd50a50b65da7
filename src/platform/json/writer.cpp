#include "platform/json/writer.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/json/utf8.h"

namespace tavlora::json {
namespace {

bool IsPlain(unsigned char byte) {
  return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

// Appends the character that starts the text and tells how many bytes it took.
std::size_t AppendEscaped(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(text[0]);
  const std::size_t size = Utf8CharacterSize(text);
  if (size > 1) {
    out += text.substr(0, size);
    return size;
  }
  if (size == 0) {
    out += "\\ufffd";
  } else if (byte < 0x20) {
    out += {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
  } else {
    out += {'\\', text[0]};
  }
  return 1;
}

}  // namespace

void Writer::Open(char bracket) {
  Verbatim({&bracket, 1});
  after_value_ = false;
}

void Writer::Close(char bracket) {
  out_ += bracket;
  after_value_ = true;
}

void Writer::Key(std::string_view key) {
  String(key);
  out_ += ':';
  after_value_ = false;
}

void Writer::Verbatim(std::string_view json) {
  if (after_value_) out_ += ',';
  out_ += json;
  after_value_ = true;
}

void Writer::Integer(std::int64_t number) {
  char digits[24];
  Verbatim({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void Writer::Decimal(double number) {
  if (!std::isfinite(number)) return Verbatim("null");
  char digits[32];
  Verbatim({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

void Writer::String(std::string_view text) {
  Verbatim("\"");
  while (!text.empty()) {
    std::size_t plain = 0;
    while (plain < text.size() && IsPlain(text[plain])) ++plain;
    out_ += text.substr(0, plain);
    text.remove_prefix(plain);
    if (!text.empty()) text.remove_prefix(AppendEscaped(out_, text));
  }
  out_ += '"';
}

}  // namespace tavlora::json
