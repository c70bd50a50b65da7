/*
 * Default-initialised JSON records whose BOOST_DESCRIBE_STRUCT lines make their members visible to
 * compile-time reflection; a member missing from its line still compiles but stays hidden from
 * code that walks the description.
 */
#pragma once

// The records inside the events of a peer-hosted match. Players are named by actor number.

#include "platform/json/record.h"

namespace tavlora::ModelJson {

struct PlayerPinProperties {
  int PlayerId = 0;
  int PinIndex = 0;
  int CurrentBoardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerPinProperties, (), (PlayerId, PinIndex, CurrentBoardIndex))

struct PlayerGameProperties {
  // Spelled PlayerID here but PlayerId in PlayerPinProperties and PlayerWinProperties, and the
  // described names differ likewise.
  int PlayerID = 0;
  bool OpponentPinBite = false;
  bool IsContainerAlreadyWins = false;
  int PlayerWinCount = 0;
  json::List<bool> PinWinStatus;
};
BOOST_DESCRIBE_STRUCT(PlayerGameProperties, (),
                      (PlayerID, OpponentPinBite, IsContainerAlreadyWins, PlayerWinCount,
                       PinWinStatus))

struct PlayerWinProperties {
  int PlayerWinCount = 0;
  int PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWinProperties, (), (PlayerWinCount, PlayerId))

struct MovablePins {
  json::List<int> MovablePin;
};
BOOST_DESCRIBE_STRUCT(MovablePins, (), (MovablePin))

}  // namespace tavlora::ModelJson
