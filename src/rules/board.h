#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/geometry.h"

namespace tavlora::rules {

enum class Variant {
  Classic,
  Quick,   // A seat must capture before it may turn home, and finishes with its first pin.
  Master,  // A seat must capture before it may turn home; two pins on a cell move as a pair.
};

inline constexpr std::array kVariants{Variant::Classic, Variant::Quick, Variant::Master};

// The name by which the menu, the tables and the rules popup know it.
constexpr const char* NameOf(Variant variant) {
  constexpr std::array kNames{"Classic", "Quick", "Master"};
  return kNames[static_cast<std::size_t>(variant)];
}

// Those names, in the order of kVariants, as a list to show.
inline std::vector<std::string> VariantNames() {
  std::vector<std::string> names;
  for (const Variant variant : kVariants) names.emplace_back(NameOf(variant));
  return names;
}

// None for a name that is no variant's: no table plays by rules that nobody chose.
std::optional<Variant> VariantNamed(std::string_view name);

struct SeatState {
  bool playing = false;  // False for an empty seat and for one whose player has left.
  std::array<PathIndex, kPinsPerSeat> pins{kYard, kYard, kYard, kYard};
  bool captured = false;  // Has sent another seat's pin back to its yard.
  int sixes = 0;          // Sixes in a row; the count outlives the turn.
  int misses = 0;         // Rolls in a row without a six while every pin was in the yard.

  friend bool operator==(const SeatState&, const SeatState&) = default;
};

struct PinId {
  Seat seat = 0;
  PinNumber pin = 0;

  friend bool operator==(PinId, PinId) = default;
};

// Everything the rules know of a game. Whose turn it is belongs to whoever runs the match.
struct Board {
  Variant variant = Variant::Classic;
  bool teams = false;  // Opposite seats are partners.
  std::array<SeatState, kSeats> seats{};

  PathIndex& operator[](PinId id) { return seats[id.seat].pins[id.pin]; }
  PathIndex operator[](PinId id) const { return seats[id.seat].pins[id.pin]; }
  friend bool operator==(const Board&, const Board&) = default;
};

// A table seats two to four players, and two teams only when all four seats are taken.
inline constexpr int kFewestPlayers = 2;
constexpr bool IsPlayerCount(int players) { return players >= kFewestPlayers && players <= kSeats; }
constexpr bool AllowsTeams(int players) { return players == kSeats; }

// Where a table's players sit, in the order of their coming: two opposite each other on seats 0
// and 2, three or four clockwise from seat 0.
std::vector<Seat> TableSeats(int players);

// Every phone shows its own player's seat at 0 and the others clockwise from there: this is the
// seat of the table that a phone whose player sits at `own` shows at `shown`.
constexpr Seat SeatShownAt(Seat own, Seat shown) { return (own + shown) % kSeats; }

// Partners face each other: the first team on seats 0 and 2, the other on seats 1 and 3.
constexpr Seat TeamSeat(int team, int member) { return member == 0 ? team : Partner(team); }
constexpr int TeamOf(Seat seat) { return seat % (kSeats / 2); }
// The seats team by team, the given team first.
constexpr std::array<Seat, kSeats> SeatsByTeam(int first) {
  return {TeamSeat(first, 0), TeamSeat(first, 1), TeamSeat(1 - first, 0), TeamSeat(1 - first, 1)};
}

Board NewBoard(Variant variant, int players, bool teams);

int CountPinsAt(const SeatState& seat, PathIndex index);
// Whether all four are in the yard.
bool GetStatusOfPinsUnderContainer(const SeatState& seat);
bool MayEnterHomeColumn(const Board& board, Seat seat);

// The pins that pair, block and can be captured, in board order: all but those in the yard, on a
// safe cell or at home.
std::vector<PinId> GetPinsOutSideFromHome(const Board& board);
// Those of them that stand on the square at `index` of `seat`'s path.
std::vector<PinId> CountedPinsAt(const Board& board, Seat seat, PathIndex index);

// What is wrong with a board that no game can reach; nothing for a sound one.
std::optional<std::string_view> BrokenInvariant(const Board& board);

}  // namespace tavlora::rules
