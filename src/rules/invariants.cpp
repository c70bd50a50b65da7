/*
 * Checks a board seat by seat and pin by pin, and returns the first fault found, as a view of a
 * string literal that needs no owner.
 */
#include "rules/board.h"
#include "rules/turn.h"

namespace tavlora::rules {
namespace {

using Fault = std::optional<std::string_view>;

// Blocking and capturing leave a plain cell of a master game with one pin or one pair.
bool IsCrowded(const Board& board, Seat seat, PathIndex index) {
  // Pins on safe cells and at home are not in this list, so they may stack there freely.
  const std::vector<PinId> pins = CountedPinsAt(board, seat, index);
  // Two pins of different seats are a crowd even when the seats are partners.
  return pins.size() > 2 || (pins.size() == 2 && pins[0].seat != pins[1].seat);
}

Fault PinFault(const Board& board, Seat seat, PathIndex index) {
  if (!IsPathIndex(index)) return "a pin is off its path";
  // Index 51 passes for any seat; 52 needs a capture unless the variant is Classic.
  if (index > kLastRingIndex && !MayEnterHomeColumn(board, seat)) {
    return "a pin turned home before its seat had captured";
  }
  if (board.variant == Variant::Master && IsCrowded(board, seat, index)) {
    return "a plain cell holds more than a pin or a pair";
  }
  return std::nullopt;
}

Fault SeatFault(const Board& board, Seat seat) {
  const SeatState& state = board.seats[seat];
  // So a seat whose player leaves must have its pins put back in the yard.
  if (!state.playing && !GetStatusOfPinsUnderContainer(state)) {
    return "an empty seat has pins on the board";
  }
  // The limits differ: sixes must stay below kForfeitingSixes, while misses may equal
  // kMissesAllowed.
  if (state.sixes < 0 || state.sixes >= kForfeitingSixes) return "a six count is out of range";
  if (state.misses < 0 || state.misses > kMissesAllowed) return "a miss count is out of range";
  for (const PathIndex index : state.pins) {
    if (const Fault fault = PinFault(board, seat, index)) return fault;
  }
  return std::nullopt;
}

}  // namespace

Fault BrokenInvariant(const Board& board) {
  for (Seat seat = 0; seat < kSeats; ++seat) {
    if (const Fault fault = SeatFault(board, seat)) return fault;
  }
  return std::nullopt;
}

}  // namespace tavlora::rules
