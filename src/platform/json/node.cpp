#include "platform/json/node.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

namespace tavlora::json {
namespace {

constexpr std::size_t kDeepestNesting = 24;

}  // namespace

bool Node::IsNull() const { return value_->is_null(); }
bool Node::IsArray() const { return value_->is_array(); }
bool Node::IsObject() const { return value_->is_object(); }

std::optional<bool> Node::AsFlag() const {
  if (!value_->is_bool()) return std::nullopt;
  return value_->get_bool();
}

std::optional<std::int64_t> Node::AsInteger() const {
  if (!value_->is_int64()) return std::nullopt;
  return value_->get_int64();
}

std::optional<double> Node::AsDecimal() const {
  if (!value_->is_number()) return std::nullopt;
  return value_->to_number<double>();
}

std::optional<std::string_view> Node::AsText() const {
  if (!value_->is_string()) return std::nullopt;
  return std::string_view(value_->get_string().data(), value_->get_string().size());
}

std::size_t Node::size() const {
  return IsArray() ? value_->get_array().size() : value_->as_object().size();
}

Node Node::At(std::size_t index) const {
  return Node(IsArray() ? value_->get_array()[index] : value_->as_object().begin()[index].value());
}

std::string_view Node::KeyAt(std::size_t index) const {
  const auto key = value_->as_object().begin()[index].key();
  return {key.data(), key.size()};
}

std::optional<Node> Node::Member(std::string_view key) const {
  const boost::json::value* member = value_->as_object().if_contains({key.data(), key.size()});
  if (!member) return std::nullopt;
  return Node(*member);
}

std::string Node::Serialize() const { return boost::json::serialize(*value_); }

Result<Document> Document::Parse(std::string_view text) {
  boost::json::parse_options options;
  options.max_depth = kDeepestNesting;
  boost::json::error_code error;
  auto root = boost::json::parse({text.data(), text.size()}, error, {}, options);
  if (error) return Error{"not JSON: " + error.message()};
  Document document;
  document.root_ = std::make_shared<const boost::json::value>(std::move(root));
  return document;
}

}  // namespace tavlora::json
