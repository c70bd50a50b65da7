#include "server/rooms/bounds.h"

#include "platform/json/json.h"

namespace tavlora::server {
namespace {

constexpr std::size_t kLongestName = 128;
constexpr std::size_t kMostProperties = 32;
constexpr std::size_t kMostPlayerBytes = 8 * 1024;
constexpr std::size_t kMostRoomBytes = 512;
// A room for one would be a match against nobody.
constexpr int kFewestPlayers = 2;
constexpr int kMostPlayers = 8;
constexpr int kLongestTtlMs = 600'000;

bool Fit(const net::Properties& properties, std::size_t most_bytes) {
  return properties.size() <= kMostProperties && BytesOf(properties) <= most_bytes;
}

}  // namespace

// As they travel, where an escaped character takes up to six.
std::size_t BytesOf(const net::Properties& properties) { return json::Write(properties).size(); }

bool IsSoundName(std::string_view name) { return !name.empty() && name.size() <= kLongestName; }

bool AreSoundPlayerProperties(const net::Properties& properties) {
  return Fit(properties, kMostPlayerBytes);
}

bool AreSoundOptions(const net::RoomOptions& options) {
  return options.max_players >= kFewestPlayers && options.max_players <= kMostPlayers &&
         options.player_ttl_ms >= 0 && options.player_ttl_ms <= kLongestTtlMs &&
         Fit(options.properties, kMostRoomBytes);
}

}  // namespace tavlora::server
