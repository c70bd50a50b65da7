/*
 * Works out who has finished, who has won and who is next from the board alone, storing nothing.
 * HasFinished is the base that IsRacing narrows to seats still playing. Winners groups the playing
 * seats into sides and tests each one, and NextSeat asks IsOver before it looks for a racing seat.
 */
#include "rules/standing.h"

#include <algorithm>

namespace tavlora::rules {
namespace {

using Side = std::vector<Seat>;

std::vector<Side> SidesAtTable(const Board& board) {
  std::vector<Side> sides(board.teams ? kSeats / 2 : kSeats);
  for (Seat seat = 0; seat < kSeats; ++seat) {
    if (board.seats[seat].playing) sides[board.teams ? TeamOf(seat) : seat].push_back(seat);
  }
  // An empty side has to go: all_of holds for it, so it would pass as a winner, and the number of
  // sides would not show that just one is left.
  std::erase(sides, Side{});
  return sides;
}

int CountSeats(const Board& board, bool (*is)(const Board&, Seat)) {
  int count = 0;
  for (Seat seat = 0; seat < kSeats; ++seat) count += is(board, seat);
  return count;
}

}  // namespace

bool HasFinished(const Board& board, Seat seat) {
  const int needed = board.variant == Variant::Quick ? 1 : kPinsPerSeat;
  return CountPinsAt(board.seats[seat], kHome) >= needed;
}

bool IsRacing(const Board& board, Seat seat) {
  return board.seats[seat].playing && !HasFinished(board, seat);
}

bool IsHomeBeforePartner(const Board& board, Seat seat) {
  return board.teams && HasFinished(board, seat) && IsRacing(board, Partner(seat));
}

int CountFinished(const Board& board) { return CountSeats(board, HasFinished); }

std::vector<Seat> Winners(const Board& board) {
  const std::vector<Side> sides = SidesAtTable(board);
  const auto finished = [&](Seat seat) { return HasFinished(board, seat); };
  for (const Side& side : sides) {
    if (sides.size() == 1 || std::ranges::all_of(side, finished)) return side;
  }
  return {};
}

// A seat never races alone, which also means that it never runs out of pins to capture.
bool IsOver(const Board& board) {
  // The second test is needed with teams: once one team is home, both seats of the other may still
  // be racing.
  return CountSeats(board, IsRacing) < 2 || (board.teams && !Winners(board).empty());
}

std::optional<Seat> NextSeat(const Board& board, Seat after) {
  if (IsOver(board)) return std::nullopt;
  // Starts behind `after` and wraps round: with four seats, after 2 come 3, 0, 1 and then 2
  // itself.
  for (int step = 1; step <= kSeats; ++step) {
    const Seat seat = (after + step) % kSeats;
    if (IsRacing(board, seat)) return seat;
  }
  return std::nullopt;
}

}  // namespace tavlora::rules
