/*
 * Joins the backend's paths to a server address that is known only at run time. The paths are
 * compile-time constants, and Url() reads BASE_URL at each call. Asked before BASE_URL is set, it
 * returns the bare name.
 */
#pragma once

#include <string>

namespace tavlora::constants {

struct BackendPaths {
  // The server's address followed by "/api/"; set once, when the game starts.
  static inline std::string BASE_URL;

  struct Path {
    const char* name;
    std::string Url() const { return BASE_URL + name; }
  };

  // The names have no leading slash, because BASE_URL ends in one: "/api/" and "manage-user" give
  // "/api/manage-user".
  static constexpr Path MANAGE_USER_USER{"manage-user"};
  static constexpr Path GAME_BET_DETECT{"game-bet-deduct"};
  static constexpr Path GAME_WINNER{"game-winner"};
  static constexpr Path Send_BuddyRequest_Checker_Data{"get-buddy-detail"};
  static constexpr Path Send_BuddyRequest_Accepted_Data{"add-buddy"};
  static constexpr Path SEND_REQUEST_FOR_MAINTENANCE{"maintenance"};
  static constexpr Path SEND_REQUEST_FOR_ACTIVE_MAINTENANCE{"Activemaintenance"};
  static constexpr Path SEND_REQUEST_FOR_CHECK_VERSION{"appversion"};
};

}  // namespace tavlora::constants
