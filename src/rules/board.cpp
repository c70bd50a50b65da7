#include "rules/board.h"

#include <algorithm>

namespace tavlora::rules {

Variant VariantNamed(std::string_view name) {
  if (name == "Quick") return Variant::Quick;
  return name == "Master" ? Variant::Master : Variant::Classic;
}

Board NewBoard(Variant variant, int players, bool teams) {
  Board board{.variant = variant, .teams = teams};
  for (Seat seat = 0; seat < kSeats; ++seat) {
    board.seats[seat].playing = players == 2 ? seat % 2 == 0 : seat < players;
  }
  return board;
}

void Leave(Board& board, Seat seat) { board.seats[seat] = {}; }

int CountPinsAt(const SeatState& seat, PathIndex index) {
  return static_cast<int>(std::ranges::count(seat.pins, index));
}

bool AllInYard(const SeatState& seat) { return CountPinsAt(seat, kYard) == kPinsPerSeat; }

bool MayEnterHomeColumn(Variant variant, bool captured) {
  return variant == Variant::Classic || captured;
}

bool MayEnterHomeColumn(const Board& board, Seat seat) {
  return MayEnterHomeColumn(board.variant, board.seats[seat].captured);
}

std::vector<PinId> CountedPinsAt(const Board& board, Seat seat, PathIndex index) {
  std::vector<PinId> found;
  if (!IsUnderWay(index) || IsSafe(index)) return found;
  for (Seat owner = 0; owner < kSeats; ++owner) {
    for (PinNumber pin = 0; pin < kPinsPerSeat; ++pin) {
      const PathIndex at = board[{owner, pin}];
      if (at != kYard && SquareAt(owner, at) == SquareAt(seat, index))
        found.push_back({owner, pin});
    }
  }
  return found;
}

}  // namespace tavlora::rules
