#pragma once

// What every room says about its table.

#include "platform/json/record.h"

namespace tavlora::ModelJson {

struct RoomProperties {
  json::Text LobbyName;
  json::Text GameMode;
  json::Text BetAmount;
  std::uint8_t MaxPlayer = 0;
  json::Text GameRoom;
};
BOOST_DESCRIBE_STRUCT(RoomProperties, (), (LobbyName, GameMode, BetAmount, MaxPlayer, GameRoom))

}  // namespace tavlora::ModelJson
