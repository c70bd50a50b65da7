#pragma once

// What goes into the backend and comes out of it. All of it is by value, so it may cross threads.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/string_map.h"
#include "server/clock.h"

namespace tavlora::server::backend {

using Gold = std::int64_t;
// A decimal number that fits 32 bits.
using UserId = std::string;

inline std::chrono::sys_seconds ToSeconds(Time time) {
  return std::chrono::floor<std::chrono::seconds>(time);
}

// How the database keeps a moment.
inline std::int64_t UnixTime(Time time) { return ToSeconds(time).time_since_epoch().count(); }
inline std::chrono::sys_seconds FromUnixTime(std::int64_t seconds) {
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

// A room as the room service knows it.
struct Table {
  // Room names are used again; this is not, for as long as the server runs.
  std::uint64_t id = 0;
  std::string name;
  // "one_on_one", "four_player", "private_table" or "team_up".
  std::string kind;
  Gold bet = 0;
  bool refereed = true;
  bool open = true;
  // Everybody who holds a seat, connected or not.
  std::vector<UserId> players;
  // Without a referee: who has given up the match under way, and may still hold a seat.
  std::vector<UserId> gave_up;

  bool Seats(const UserId& user) const { return std::ranges::count(players, user) > 0; }
  bool PlaysOn(const UserId& user) const {
    return Seats(user) && std::ranges::count(gave_up, user) == 0;
  }
};

// What a request may need to know of the live rooms.
struct Live {
  int players_online = 0;
  int tables_online = 0;
  // Where the caller last took a seat and still holds it.
  std::optional<Table> table;
  // Every "team_up" room. Only "team-up-room" reads it.
  std::vector<Table> team_tables;
};

struct Caller {
  // Empty before a login.
  std::string token;
  Live live;
  // Empty for a client on this machine that came through no proxy.
  std::string address;
};

struct HttpRequest {
  std::string method;
  std::string target;
  std::string body;
};

// A message for the phones that are signed in as `to`.
struct Push {
  UserId to;
  json::StringMap data;
};

struct Session {
  UserId user;
  std::string token;
};

// What the server has to do besides answering, in this order.
struct Effects {
  // Never for the phone that asked.
  std::vector<Push> pushes;
  // The earlier token of this user counts no longer.
  std::optional<UserId> signed_out;
  // The caller is this user from now on, and has to be given the token.
  std::optional<Session> signed_in;
};

struct HttpReply {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;
  Effects effects;
};

struct RpcReply {
  // The reply envelope.
  std::string json;
  Effects effects;
};

// What a table needs to know of somebody who sits down.
struct SeatDetails {
  std::string name;
  std::string photo;
  std::string country_name;
  std::string country_flag;
  Gold gold = 0;
  // Partners at a team table have the same one.
  std::string share_code;
  bool league_table = false;
  bool listed_in_league = false;
  int league_wait_minutes = 0;
};

// What a table may be opened for: a bet of the config's, or none at the league's table.
struct Offer {
  std::vector<int> bets;
  // Of the league that started last; empty before the first.
  std::string league_table;
};

struct Payout {
  UserId user;
  Gold amount = 0;

  bool operator==(const Payout&) const = default;
};

// The ledger, added up.
struct Audit {
  // Opening balances, referral bonuses and league prizes.
  Gold granted = 0;
  Gold withdrawn = 0;
  Gold in_accounts = 0;
  // Staked on matches that are not over.
  Gold on_tables = 0;
  // Empty when it balances.
  std::vector<std::string> faults;
};

}  // namespace tavlora::server::backend
