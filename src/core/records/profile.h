/*
 * Account records filled from backend replies, plus the wrapper that carries a list of them. A
 * UserProfile arrives through RPCController::Login and also serves as the source of the
 * registration form in RestClient, while the lobby's poll yields the separate UpdatePlayerProfile.
 * The two overlap but differ in spelling and in number types, so values cannot be copied across
 * member by member without conversion.
 */
#pragma once

// The player's own account as the backend tells it.

#include "platform/json/record.h"

namespace tavlora::ModelSocialProfile {

// On a phone, Preferences::NewProfile adds what the device and the clock know.
struct UserProfile {
  json::Text facebookid = "";
  json::Text userId = "";
  json::Text countryId = "0";
  json::Text countryName = "";
  json::Text countryFlag = "";
  json::Text userName = "Guest";
  // Has no initial value, unlike the text members around it. RestClient's registration form does
  // not read it and sends Constants::User_Type instead.
  json::Text registerType;
  json::Text emailId = "";
  json::Text photo = "";
  json::Text deviceId = "";
  json::Text deviceType = "";
  bool isActive = true;
  bool status = true;
  json::Text msg = "RegistrationOrUpdate";
  json::Text createDate = "";
  json::Text devicetoken = "";
  json::Text level = "";
  // Earnings and gold are 64-bit numbers here but text in UpdatePlayerProfile.
  std::int64_t totalEarning = 0;
  std::int64_t currentGold = 0;
  json::Text playerId = "";
  json::Text refferCode = "";
  json::Text league = "";
  json::Text gamesWon = "";
  json::Text WinRate = "";
  json::Text player2Win = "";
  json::Text player4Win = "";
  json::Text latitude = "";
  json::Text longitude = "";
  json::Text fbFriends = "";
  json::Text isReffered = "";
  json::Text gamePlayed = "";
  int OnlinePlayers = 0;
  int OnlineTables = 0;
  json::Text Password = "";
  json::Text PrivateTableWin = "";
  json::Text RoomCode = "";
};
BOOST_DESCRIBE_STRUCT(UserProfile, (),
                      (facebookid, userId, countryId, countryName, countryFlag, userName,
                       registerType, emailId, photo, deviceId, deviceType, isActive, status, msg,
                       createDate, devicetoken, level, totalEarning, currentGold, playerId,
                       refferCode, league, gamesWon, WinRate, player2Win, player4Win, latitude,
                       longitude, fbFriends, isReffered, gamePlayed, OnlinePlayers, OnlineTables,
                       Password, PrivateTableWin, RoomCode))

// The answer to the menu's profile poll.
struct UpdatePlayerProfile {
  json::Text photo;
  json::Text UserName;
  json::Text countryFlag;
  json::Text Level;
  json::Text TotalEarning;
  json::Text CurrentGold;
  json::Text PlayerId;
  json::Text League;
  json::Text GamesWon;
  json::Text WinRate;
  json::Text TwoPlayerWins;
  json::Text FourPlayerWins;
  json::Text PrivateTableWin = "";
  int OnlinePlayers = 0;
  int OnlineTables = 0;
  // A number here, though UserProfile keeps gamePlayed as text.
  int GamePlayed = 0;
  bool IsLoggedIn = false;
  json::Text CurrentPassword;
};
BOOST_DESCRIBE_STRUCT(UpdatePlayerProfile, (),
                      (photo, UserName, countryFlag, Level, TotalEarning, CurrentGold, PlayerId,
                       League, GamesWon, WinRate, TwoPlayerWins, FourPlayerWins, PrivateTableWin,
                       OnlinePlayers, OnlineTables, GamePlayed, IsLoggedIn, CurrentPassword))

// The reply of "manage-user".
struct ModelSuccesFailure {
  // Text and not a bool, so its content has to be compared.
  json::Text success;
  json::Text message;
  // May hold no profile at all, so check for that before taking the first.
  json::List<UserProfile> data;
};
BOOST_DESCRIBE_STRUCT(ModelSuccesFailure, (), (success, message, data))

}  // namespace tavlora::ModelSocialProfile
