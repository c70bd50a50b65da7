#include "platform/json/string_map.h"

#include <algorithm>

namespace tavlora::json {

const Text& StringMap::Get(std::string_view key) const {
  static const Text kNone;
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry == entries_.end() ? kNone : entry->second;
}

void StringMap::Set(std::string_view key, Text value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  if (entry == entries_.end()) {
    emplace(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

}  // namespace tavlora::json
