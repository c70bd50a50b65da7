#pragma once

// What every room says about its table.

#include "platform/json/record.h"

namespace tavlora::ModelJson {

// How long every table keeps the seat of a player who has dropped out.
inline constexpr int kSeatKeptMilliseconds = 150'000;

struct RoomProperties {
  json::Text LobbyName;
  json::Text GameMode;
  json::Text BetAmount;
  std::uint8_t MaxPlayer = 0;
  json::Text GameRoom;
};
BOOST_DESCRIBE_STRUCT(RoomProperties, (), (LobbyName, GameMode, BetAmount, MaxPlayer, GameRoom))

}  // namespace tavlora::ModelJson
