#pragma once

// How much a phone may ask the server to keep.

#include <string_view>

#include "platform/net/frames/room_info.h"

namespace tavlora::server {

std::size_t BytesOf(const net::Properties& properties);

bool IsSoundName(std::string_view name);
bool AreSoundPlayerProperties(const net::Properties& properties);
bool AreSoundOptions(const net::RoomOptions& options);

}  // namespace tavlora::server
