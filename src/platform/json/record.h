#pragma once

// What it takes to declare a record: a struct of the types below, of flags, numbers, std::string,
// std::vector, std::array, std::map, std::optional and other records, followed by
// BOOST_DESCRIBE_STRUCT. The fields' names are the JSON keys. See json.h for reading and writing.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/string_map.h"
#include "platform/json/text.h"

namespace tavlora::json {

// A list that may be none.
template <class T>
using List = std::optional<std::vector<T>>;

// A field that holds any value, kept as its JSON text.
struct Any {
  std::string json = "null";

  bool IsNone() const { return json == "null"; }
  bool operator==(const Any&) const = default;
};

}  // namespace tavlora::json
