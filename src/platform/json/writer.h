#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tavlora::json {

// Builds compact JSON text and places the commas.
class Writer {
 public:
  void Open(char bracket);
  void Close(char bracket);
  void Key(std::string_view key);
  void Verbatim(std::string_view json);
  void Integer(std::int64_t number);
  void Decimal(double number);
  // Bytes that are not UTF-8 become U+FFFD, so that the result can always be read back.
  void String(std::string_view text);

  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
  bool after_value_ = false;
};

}  // namespace tavlora::json
