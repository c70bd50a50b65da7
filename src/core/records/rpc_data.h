/*
 * Payload types that RPCController reads out of an accepted reply's Data and hands to the caller's
 * callback. Some arrive singly and some as a vector, and CountryData does both, for
 * GetCountryUpdate and GetCountryList.
 */
#pragma once

// The data of the web-RPC replies.

#include "platform/json/record.h"

namespace tavlora::ModelJson {

struct BetData {
  json::Text BetAmt;
};
BOOST_DESCRIBE_STRUCT(BetData, (), (BetAmt))

struct CountryData {
  json::Text CountryId;
  json::Text CountryName;
  json::Text CountryFlag;
};
BOOST_DESCRIBE_STRUCT(CountryData, (), (CountryId, CountryName, CountryFlag))

struct ProfilePicData {
  json::Text imageUrl;
  json::Text Path;
};
BOOST_DESCRIBE_STRUCT(ProfilePicData, (), (imageUrl, Path))

struct UpdateProfilePicNameData {
  json::Text Path;
  json::Text UserName;
  json::Text imageUrl;
};
BOOST_DESCRIBE_STRUCT(UpdateProfilePicNameData, (), (Path, UserName, imageUrl))

struct ReferalStatus {
  // Separate from the envelope's Status: the callback runs only when that one is true, and this
  // one may still be false.
  bool Status = false;
  json::Text Msg;
};
BOOST_DESCRIBE_STRUCT(ReferalStatus, (), (Status, Msg))

struct LeaguePlayersListData {
  // One record is one player; GetLeaguePlayers delivers a vector of them.
  json::Text userId;
  json::Text userName;
  json::Text photo;
  json::Text countryName;
  json::Text countryFlag;
  json::Text currentDate;
  json::Text leagueDate;
  json::Text roomName;
  json::Text goldPrize;
  // 16 bits wide, so the largest value it can hold is 32767 minutes.
  std::int16_t waitMinute = 0;
};
BOOST_DESCRIBE_STRUCT(LeaguePlayersListData, (),
                      (userId, userName, photo, countryName, countryFlag, currentDate, leagueDate,
                       roomName, goldPrize, waitMinute))

struct TeamUpData {
  json::Text Lobby;
  json::Text GameVariation;
  json::Text Bet;
  json::Text UserId;
  json::Text ShareCode;
  json::Text RoomName;
  // Text, unlike the bool in ReferalStatus, so compare its content.
  json::Text IsUsed;
};
BOOST_DESCRIBE_STRUCT(TeamUpData, (),
                      (Lobby, GameVariation, Bet, UserId, ShareCode, RoomName, IsUsed))

struct VideoBonusGoldData {
  json::Text BonusGold;
};
BOOST_DESCRIBE_STRUCT(VideoBonusGoldData, (), (BonusGold))

struct WithdrawalResponseModelData {
  json::Text userId;
  json::Text gold;
  json::Text msg;
};
BOOST_DESCRIBE_STRUCT(WithdrawalResponseModelData, (), (userId, gold, msg))

}  // namespace tavlora::ModelJson

namespace tavlora::ModelSocialProfile {

// Reaches listeners through RPCController::RoomNameReceived and not through a caller's callback.
struct PresentRoomName {
  json::Text UserId;
  json::Text RoomName;
};
BOOST_DESCRIBE_STRUCT(PresentRoomName, (), (UserId, RoomName))

// Why the player is logged out; also what the referee says when nobody came.
struct PushNotificationMsg {
  // RPCController::OnMessageReceived passes this text on to ForceLogout.
  json::Text Msg;
};
BOOST_DESCRIBE_STRUCT(PushNotificationMsg, (), (Msg))

}  // namespace tavlora::ModelSocialProfile
