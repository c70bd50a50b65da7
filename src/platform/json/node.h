#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/result.h"

namespace boost::json {
class value;
}

namespace tavlora::json {

// A view of one value of a Document. It keeps the parser's heavy headers out of every user.
class Node {
 public:
  explicit Node(const boost::json::value& value) : value_(&value) {}

  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;
  std::optional<bool> AsFlag() const;
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsDecimal() const;
  std::optional<std::string_view> AsText() const;

  // The elements of an array, or the members of an object in their order.
  std::size_t size() const;
  Node At(std::size_t index) const;
  std::string_view KeyAt(std::size_t index) const;
  std::optional<Node> Member(std::string_view key) const;

  std::string Serialize() const;

 private:
  const boost::json::value* value_;
};

class Document {
 public:
  static Result<Document> Parse(std::string_view text);
  Node Root() const { return Node(*root_); }

 private:
  std::shared_ptr<const boost::json::value> root_;
};

}  // namespace tavlora::json
