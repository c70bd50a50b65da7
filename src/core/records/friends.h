/*
 * Declares plain records about other players, held mostly as text. Each struct is followed by a
 * Boost.Describe list of its members, and code that walks a record through that description sees
 * only what is listed. A new field therefore goes into both places, and a renamed one changes the
 * name such code sees.
 */
#pragma once

// Other players: the lists, their cards and their challenges.

#include "platform/json/record.h"

namespace tavlora::ModelJson {

// Has the same four fields as BuddyListResponseData, yet is a type of its own, so the two lists
// cannot be mixed up.
struct FreindListResponseData {
  json::Text userId;
  json::Text facebookId;
  json::Text name;
  json::Text pic;
};
BOOST_DESCRIBE_STRUCT(FreindListResponseData, (), (userId, facebookId, name, pic))

struct BuddyListResponseData {
  json::Text userId;
  json::Text facebookId;
  json::Text name;
  json::Text pic;
};
BOOST_DESCRIBE_STRUCT(BuddyListResponseData, (), (userId, facebookId, name, pic))

struct PlayerDetailsGamePlay {
  json::Text player2Win;
  json::Text winRate;
  json::Text countryName;
  json::Text countryFlag;
  // Text and not a bool, so it has to be compared with a value.
  json::Text isCanBuddy;
  json::Text isDirectBuddy;
  json::Text userName;
  json::Text level;
  json::Text totalEarning;
  json::Text gold;
  json::Text playerId;
  json::Text league;
  json::Text gamesWon;
  json::Text player4Win;
};
BOOST_DESCRIBE_STRUCT(PlayerDetailsGamePlay, (),
                      (player2Win, winRate, countryName, countryFlag, isCanBuddy, isDirectBuddy,
                       userName, level, totalEarning, gold, playerId, league, gamesWon, player4Win))

// "addbuddy" and "removebuddy"
struct BuddyRemoveResult {
  json::Text success;
  json::Text message;
  // Can be absent, so test it before reading the card.
  std::optional<PlayerDetailsGamePlay> data;
};
BOOST_DESCRIBE_STRUCT(BuddyRemoveResult, (), (success, message, data))

// What the challenger is told.
struct ChallengeFreind {
  // A real bool that starts as false, unlike the text of the same name in BuddyRemoveResult.
  bool success = false;
  json::Text message;
};
BOOST_DESCRIBE_STRUCT(ChallengeFreind, (), (success, message))

// What the challenged player is told.
struct ChallengeFreindNotificationResponseData {
  // These names begin with capitals, unlike those of the lists above.
  json::Text TableCode;
  json::Text BetAmt;
  json::Text UserName;
  json::Text Pic;
};
BOOST_DESCRIBE_STRUCT(ChallengeFreindNotificationResponseData, (),
                      (TableCode, BetAmt, UserName, Pic))

}  // namespace tavlora::ModelJson
