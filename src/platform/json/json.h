#pragma once

#include <array>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/node.h"
#include "platform/json/record.h"
#include "platform/json/result.h"
#include "platform/json/writer.h"

namespace tavlora::json {
namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, StringMap> ||
    std::same_as<T, std::map<std::string, typename T::mapped_type, typename T::key_compare>>;

template <Record T, class Visit>
void ForEachField(Visit&& visit) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      visit);
}

template <class T>
void Put(Writer& out, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    out.Verbatim(value ? "true" : "false");
  } else if constexpr (std::integral<T>) {
    out.Integer(value);
  } else if constexpr (std::floating_point<T>) {
    out.Decimal(value);
  } else if constexpr (std::same_as<T, Any>) {
    out.Verbatim(value.json);
  } else if constexpr (std::same_as<T, Text>) {
    value.IsNone() ? out.Verbatim("null") : out.String(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    out.String(value);
  } else if constexpr (Optional<T>) {
    value ? Put(out, *value) : out.Verbatim("null");
  } else if constexpr (Record<T>) {
    out.Open('{');
    ForEachField<T>([&](auto field) {
      out.Key(field.name);
      Put(out, value.*field.pointer);
    });
    out.Close('}');
  } else if constexpr (Map<T>) {
    out.Open('{');
    for (const auto& [key, entry] : value) {
      out.Key(key);
      Put(out, entry);
    }
    out.Close('}');
  } else {
    out.Open('[');
    for (const typename T::value_type& element : value) Put(out, element);
    out.Close(']');
  }
}

// Each Take fills `into`, or returns false with the keys that lead to the misfit in `where`.
template <class T>
bool Take(Node node, T& into, std::string& where);

template <class T, class Found>
bool TakeScalar(const std::optional<Found>& found, T& into) {
  if (found) into = T(*found);
  return found.has_value();
}

template <Record T>
bool TakeRecord(Node node, T& into, std::string& where) {
  bool fits = node.IsObject();
  ForEachField<T>([&](auto field) {
    const std::optional<Node> member = fits ? node.Member(field.name) : std::nullopt;
    if (!member || Take(*member, into.*field.pointer, where)) return;
    where.insert(0, field.name).insert(0, ".");
    fits = false;
  });
  return fits;
}

template <Map T>
bool TakeMap(Node node, T& into, std::string& where) {
  if (!node.IsObject()) return false;
  into = {};
  for (std::size_t i = 0; i < node.size(); ++i) {
    std::remove_cvref_t<decltype(into.begin()->second)> entry{};
    if (!Take(node.At(i), entry, where)) return false;
    into.emplace(node.KeyAt(i), std::move(entry));
  }
  return true;
}

template <class T>
bool TakeList(Node node, T& into, std::string& where) {
  if (!node.IsArray()) return false;
  if constexpr (requires { into.resize(0); }) into.resize(node.size());
  if (into.size() != node.size()) return false;
  for (std::size_t i = 0; i < node.size(); ++i) {
    typename T::value_type element{};
    if (!Take(node.At(i), element, where)) return false;
    into[i] = std::move(element);
  }
  return true;
}

template <class T>
bool Take(Node node, T& into, std::string& where) {
  if constexpr (std::same_as<T, bool>) {
    return TakeScalar(node.AsFlag(), into);
  } else if constexpr (std::integral<T>) {
    const auto number = node.AsInteger();
    return number && std::in_range<T>(*number) && TakeScalar(number, into);
  } else if constexpr (std::floating_point<T>) {
    return TakeScalar(node.AsDecimal(), into);
  } else if constexpr (std::same_as<T, std::string>) {
    return TakeScalar(node.AsText(), into);
  } else if constexpr (std::same_as<T, Any>) {
    into.json = node.Serialize();
    return true;
  } else if constexpr (std::same_as<T, Text>) {
    const auto text = node.AsText();
    into = text ? Text(std::string(*text)) : Text();
    return text || node.IsNull();
  } else if constexpr (Optional<T>) {
    into.reset();
    return node.IsNull() || Take(node, into.emplace(), where);
  } else if constexpr (Record<T>) {
    return TakeRecord(node, into, where);
  } else if constexpr (Map<T>) {
    return TakeMap(node, into, where);
  } else {
    return TakeList(node, into, where);
  }
}

}  // namespace detail

// The value as JSON, a record's fields in the order of their declaration.
template <class T>
std::string Write(const T& value) {
  Writer out;
  detail::Put(out, value);
  return out.Take();
}

// Starts from `value` and replaces each field that the text names; unknown keys are dropped.
template <class T>
Result<T> Read(std::string_view text, T value = {}) {
  const Result<Document> document = Document::Parse(text);
  if (!document) return Error{document.error()};
  std::string where;
  if (!detail::Take(document->Root(), value, where)) return Error{"wrong type at $" + where};
  return value;
}

template <class T>
Any ToAny(const T& value) {
  return {Write(value)};
}

}  // namespace tavlora::json
