/*
 * Holds the texts by which the backend's methods are called. The text, not the constant's name, is
 * what has to match the backend, so a constant can be renamed freely but its value can change only
 * together with the backend.
 */
#pragma once

namespace tavlora::constants {

// The backend's web-RPC methods.
struct RpcMethods {
  static constexpr char CREATE_USER_PROFILE[] = "createuserprofile";
  static constexpr char GET_USER_DATA[] = "getuserdata";
  static constexpr char GET_COUNTRY_LIST[] = "getcountrylist";
  // The value does not always follow the constant's name: there is no "get" in this one, so copy
  // the text and do not derive it.
  static constexpr char GET_COUNTRY_UPDATE[] = "countryupdate";
  static constexpr char GET_AVATAR_IMAGES[] = "getavatarimage";
  static constexpr char UPDATE_USER_DATA[] = "updateuserdata";
  static constexpr char GET_FACEBOOK_FRIEND_LIST[] = "facebookfriendlist";
  static constexpr char BUDDY_LIST[] = "buddylist";
  static constexpr char BET_LIST[] = "betlist";
  static constexpr char REDEEM_REFFER_CODE[] = "redeemreffercode";
  static constexpr char GET_LEAGUE_PLAYERS[] = "leagueplayers";
  static constexpr char BUDDY_PLAYER_DETAILS[] = "buddyplayerdetails";
  static constexpr char ADD_BUDDY[] = "addbuddy";
  static constexpr char REMOVE_BUDDY[] = "removebuddy";
  // The one method written with hyphens; the others run their words together.
  static constexpr char TEAM_UP_ROOM[] = "team-up-room";
  static constexpr char GET_ROOM_NAME[] = "getroomname";
  static constexpr char GET_CHALLANGE_FRIEND[] = "challangefriend";
  static constexpr char GOLD_WITHDRAWAL_REQUEST[] = "goldwithdrawalrequest";
  static constexpr char LOGOUT[] = "logout";
  static constexpr char CHANGE_PASSWORD[] = "changepassword";
  static constexpr char VIDEO_BONUS_GOLD[] = "videobonusgold";
};

}  // namespace tavlora::constants
