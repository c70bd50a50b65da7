#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/net/frames/room_info.h"
#include "rules/board.h"

namespace tavlora::peer {

inline constexpr rules::Seat kOwnSeat = 0;
inline constexpr int kNobody = 0;

// Who sits where, as one phone sees it. Every phone derives the same circle from the room alone,
// and shows it from its own player's seat, as rules::SeatShownAt has it.
struct Seating {
  // For two to four players by actor number, `me` among them; `teams` needs four.
  static Seating GetPlayerListId(const std::vector<net::PlayerInfo>& players, int me, bool teams);
  // Whether the players have published all that a team seating depends on.
  static bool KnowsTeams(const std::vector<net::PlayerInfo>& players);

  std::optional<rules::Seat> SeatOf(int actor) const;
  // The actor number at a seat.
  int PhotonPlayerID(rules::Seat seat) const { return PlayerList[seat]; }
  bool IsTaken(rules::Seat seat) const { return PlayerList[seat] != kNobody; }
  int Count() const;
  rules::Board NewBoard(rules::Variant variant) const;

  // By seat: its player's actor number, and its colour index.
  std::array<int, rules::kSeats> PlayerList{};
  std::array<int, rules::kSeats> colors{};
  bool teams = false;
};

}  // namespace tavlora::peer
