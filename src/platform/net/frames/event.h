#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json/string_map.h"

namespace tavlora::net {

using EventCode = std::uint8_t;
using IntegerMap = std::map<std::string, int, std::less<>>;
using TextMap = json::StringMap;

// An event's content arrives as the kind that it was sent as.
using EventContent = std::variant<std::monostate, int, std::string, IntegerMap, TextMap>;

// The sender of what a room's plugin says in its own name. Players count from 1.
inline constexpr int kPluginActor = 0;

enum class ContentKind : char {
  kNone = 'n',
  kInteger = 'i',
  kText = 't',
  kIntegerMap = 'I',
  kTextMap = 'T',
};

// An event as it lies in its frame. The server passes it on without reading the content.
struct EventView {
  EventCode code = 0;
  int sender = kPluginActor;
  ContentKind kind = ContentKind::kText;
  std::string_view content;
};

std::optional<EventView> ReadEvent(std::string_view frame);
std::optional<EventContent> ReadContent(const EventView& event);

std::string WriteEvent(const EventView& event);
std::string WriteEvent(EventCode code, const EventContent& content);

}  // namespace tavlora::net
