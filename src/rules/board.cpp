/*
 * Sets up boards and answers which pins stand where. The questions about meeting pins start from
 * GetPinsOutSideFromHome, and CountedPinsAt narrows its list to one square.
 */
#include "rules/board.h"

#include <algorithm>

namespace tavlora::rules {

std::optional<Variant> VariantNamed(std::string_view name) {
  const auto* found = std::ranges::find(kVariants, name, NameOf);
  return found == kVariants.end() ? std::nullopt : std::optional(*found);
}

std::vector<Seat> TableSeats(int players) {
  constexpr std::array<Seat, kSeats> kClockwise{0, 1, 2, 3};
  if (players == 2) return {0, Partner(0)};
  // Three players get seats 0, 1 and 2; a count outside 0 to 4 is clamped, so the range stays
  // inside the array.
  return {kClockwise.begin(), kClockwise.begin() + std::clamp(players, 0, kSeats)};
}

Board NewBoard(Variant variant, int players, bool teams) {
  Board board{.variant = variant, .teams = teams};
  for (const Seat seat : TableSeats(players)) board.seats[seat].playing = true;
  return board;
}

int CountPinsAt(const SeatState& seat, PathIndex index) {
  return static_cast<int>(std::ranges::count(seat.pins, index));
}

bool GetStatusOfPinsUnderContainer(const SeatState& seat) {
  return CountPinsAt(seat, kYard) == kPinsPerSeat;
}

bool MayEnterHomeColumn(const Board& board, Seat seat) {
  return board.variant == Variant::Classic || board.seats[seat].captured;
}

std::vector<PinId> GetPinsOutSideFromHome(const Board& board) {
  std::vector<PinId> counted;
  counted.reserve(kSeats * kPinsPerSeat);
  for (Seat seat = 0; seat < kSeats; ++seat) {
    for (PinNumber pin = 0; pin < kPinsPerSeat; ++pin) {
      const PathIndex at = board[{seat, pin}];
      // IsSafe holds only on the ring, so pins in a home column count too: index 53 is kept, while
      // the start cell 1 is not.
      if (IsUnderWay(at) && !IsSafe(at)) counted.push_back({seat, pin});
    }
  }
  return counted;
}

std::vector<PinId> CountedPinsAt(const Board& board, Seat seat, PathIndex index) {
  // The yard must be turned away first, since SquareAt does not accept it.
  if (index == kYard) return {};
  std::vector<PinId> pins = GetPinsOutSideFromHome(board);
  // Squares are compared because path indexes differ by seat: seat 1 at index 5 and seat 0 at
  // index 18 both stand on square 18. A safe index or home gives an empty list.
  std::erase_if(pins,
                [&](PinId id) { return SquareAt(id.seat, board[id]) != SquareAt(seat, index); });
  return pins;
}

}  // namespace tavlora::rules
