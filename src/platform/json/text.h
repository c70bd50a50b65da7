#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace tavlora::json {

// A record's text field. None (JSON null) is kept apart from the empty text when a record is read
// and written, but reads and compares as the empty text, so only code that cares has to ask.
class Text {
 public:
  Text() = default;
  Text(std::nullopt_t) {}
  Text(std::string text) : text_(std::move(text)), none_(false) {}
  Text(const char* text) : Text(std::string(text)) {}

  bool IsNone() const { return none_; }
  bool empty() const { return text_.empty(); }
  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }

  friend bool operator==(const Text& a, const Text& b) { return a.text_ == b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const Text& text) {
    return text.none_ ? out << "none" : out << text.text_;
  }

 private:
  std::string text_;
  bool none_ = true;
};

}  // namespace tavlora::json
