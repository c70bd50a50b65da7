/*
 * Fixes the texts under which settings and room properties are stored and looked up. The text is
 * what counts, not the constant's name: a constant can be renamed freely, but a changed text no
 * longer finds values saved under the old one. Constants inherits both structs along with other
 * tables, so a name used in two of them would be ambiguous there.
 */
#pragma once

namespace tavlora::constants {

// The keys of the settings store.
struct StoreKeys {
  // Texts follow several styles, such as "user_profile", "Turn" and "USER_NAME", so take them from
  // here and do not derive them from the constant's name.
  static constexpr char USER_PROFILE[] = "user_profile";
  static constexpr char KEY_PLAYER_TURN[] = "Turn";
  static constexpr char KEY_COLOR[] = "Color";
  static constexpr char KEY_PARTNER_USER_ID[] = "PartnerUserId";
  static constexpr char KEY_PLAYERS[] = "Players";
  static constexpr char KEY_TEAM_UP_PIN_COUNT[] = "TeamUpPlayerPinCount";

  static constexpr char KEY_DEVICE_TOKEN[] = "DeviceToken";
  // A separate entry from KEY_DEVICE_TOKEN: the texts differ, so a value saved under one is not
  // found under the other.
  static constexpr char KEY_DIVICE_TOKEN[] = "divice_token";
  static constexpr char KEY_LATITUDE[] = "Latitude";
  static constexpr char KEY_LONGITUDE[] = "Longitude";
  static constexpr char KEY_FACEBOOK_LOGIN[] = "FacebookLogin";
  static constexpr char KEY_LOGIN_TYPE[] = "LoginType";
  static constexpr char KEY_LOGOUT_MESSAGE[] = "LogoutMessage";
  // Android and iOS have a key each, so both links can be stored side by side.
  static constexpr char KEY_ANDROID_UPDATE_LINK[] = "LinkForAndroidAppUpdate";
  static constexpr char KEY_IOS_UPDATE_LINK[] = "LinkFoIosAppUpdate";

  static constexpr char PHOTO[] = "PHOTO";
  static constexpr char USER_NAME[] = "USER_NAME";
  static constexpr char COUNTRY_FLAG[] = "COUNTRY_FLAG";
  static constexpr char COUNTRY_NAME[] = "COUNTRY_NAME";
  static constexpr char COUNRTY_ID[] = "COUNRTY_ID";
  static constexpr char REFFERCODE[] = "REFFERCODE";
  static constexpr char IS_REFERED[] = "IS_REFERED";

  static constexpr char CURRENT_GOLD[] = "CURRENT_GOLD";
  static constexpr char LEVEL[] = "LEVEL";
  static constexpr char TOTAL_EARNINGS[] = "TOTAL_EARNINGS";
  static constexpr char LEAGUE[] = "LEAGUE";
  // The text differs from the constant's name, and values are stored under the text.
  static constexpr char GAMES_WON[] = "GAME_SWON";
  static constexpr char GAME_PLAYED[] = "GAME_PLAYED";
  static constexpr char WIN_RATE[] = "WIN_RATE";
  static constexpr char PLAYER_2WIN[] = "PLAYER_2WIN";
  static constexpr char PLAYER_4WIN[] = "PLAYER_4WIN";

  // The switches have keys of their own, so each can be changed without rewriting the others.
  static constexpr char SOUND_ON[] = "SoundOn";
  static constexpr char VIBRATION_ON[] = "VibrationOn";
  static constexpr char NOTIFICATION_ON[] = "NotificationOn";
  static constexpr char GAME_CHAT_ON[] = "GameChatOn";
  static constexpr char ALLOW_BUDDY_REQUESTS_ON[] = "AllowBuddyRequestsOn";
  static constexpr char NOTIFICATION_FRIENDS_ONLINE_ON[] = "NotificationFreindsOnlineOn";
  static constexpr char HIDE_ONLINE_STATUS_ON[] = "HideOnlineStatusOn";
};

// The properties of rooms and their players, beside those named like a stored setting.
struct PropertyKeys {
  // Phones that meet in a room have to agree on these texts, since a property is looked up by the
  // text it was set under.
  static constexpr char ROOM_PROPERTIES[] = "RoomProperties";
  static constexpr char USER_ID[] = "UserId";
  static constexpr char BET_AMOUNT[] = "bet_amount";
  static constexpr char ROOM_NAME[] = "room_name";
  static constexpr char TEAM_NAME[] = "team_name";
  static constexpr char TEAM_CREATOR[] = "team_creator";
};

}  // namespace tavlora::constants
