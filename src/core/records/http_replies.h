/*
 * Declares the records that backend replies are read into. Each reply type wraps its payload in a
 * member called data, which is an optional record or, for maintenance messages, a list. The player
 * card comes from the friends' records, so a change to it there reaches the buddy detail reply
 * here.
 */
#pragma once

// The replies of the backend's HTTP paths.

#include "core/records/friends.h"
#include "platform/json/record.h"

namespace tavlora::ModelSocialProfile {

struct AppVersion {
  // A number and not text: 1.10 is the same as 1.1 and so compares below 1.9.
  double appVersion = 0;
  double appVersionIOS = 0;
  json::Text androidLink;
  json::Text iosLink;
};
BOOST_DESCRIBE_STRUCT(AppVersion, (), (appVersion, appVersionIOS, androidLink, iosLink))

// "appversion"
struct VersionUpdate {
  json::Text success;
  json::Text message;
  // Stays empty until a payload is read, so test it before using the versions or links.
  std::optional<AppVersion> data;
};
BOOST_DESCRIBE_STRUCT(VersionUpdate, (), (success, message, data))

}  // namespace tavlora::ModelSocialProfile

namespace tavlora::ModelJson {

struct MessageData {
  json::Text id;
  json::Text title;
  json::Text msg;
  json::Text startDate;
  json::Text stopDate;
  json::Text type;
  // The one real bool among texts; it is false unless set.
  bool isForcefully = false;
};
BOOST_DESCRIBE_STRUCT(MessageData, (), (id, title, msg, startDate, stopDate, type, isForcefully))

// "maintenance" and "Activemaintenance"
struct MessageNotification {
  json::Text success;
  json::Text message;
  // Can hold several messages or none, so check for an empty list before taking the first.
  json::List<MessageData> data;
};
BOOST_DESCRIBE_STRUCT(MessageNotification, (), (success, message, data))

struct GetUserTotalGoldData {
  // Amounts and counts are texts too, and need parsing before arithmetic, as
  // Preferences::SetCurrentGold does for gold.
  json::Text UserId;
  json::Text Gold;
  json::Text TotalGold;
  json::Text Level;
  json::Text TotalEarning;
  json::Text League;
  json::Text GamesWon;
  json::Text GamePlayed;
  json::Text Player4Win;
  json::Text Player2Win;
  json::Text WinRate;
  json::Text PlayerId;
};
BOOST_DESCRIBE_STRUCT(GetUserTotalGoldData, (),
                      (UserId, Gold, TotalGold, Level, TotalEarning, League, GamesWon, GamePlayed,
                       Player4Win, Player2Win, WinRate, PlayerId))

// "game-bet-deduct" and "game-winner"
struct GetUserTotalGold {
  json::Text success;
  json::Text message;
  std::optional<GetUserTotalGoldData> data;
};
BOOST_DESCRIBE_STRUCT(GetUserTotalGold, (), (success, message, data))

// "get-buddy-detail"
struct PlayerGamePlayerResult {
  // There is no success or message beside it, so the presence of data is the only sign here that a
  // card came.
  std::optional<PlayerDetailsGamePlay> data;
};
BOOST_DESCRIBE_STRUCT(PlayerGamePlayerResult, (), (data))

}  // namespace tavlora::ModelJson
