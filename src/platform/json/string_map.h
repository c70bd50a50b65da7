#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/text.h"

namespace tavlora::json {

// Texts by key, in the order in which they were added: a JSON object of texts, or a web form.
class StringMap {
 public:
  using Entry = std::pair<std::string, Text>;

  StringMap() = default;
  StringMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  // None when there is no such key.
  const Text& Get(std::string_view key) const;
  void Set(std::string_view key, Text value);
  // For a key that is known to be new. Unlike Set, it does not search.
  void emplace(std::string_view key, Text value) { entries_.emplace_back(key, std::move(value)); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const StringMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace tavlora::json
