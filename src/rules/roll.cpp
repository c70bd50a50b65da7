/*
 * Keeps two streaks in the seat between rolls: misses in the yard and sixes in a row.
 */
#include "rules/roll.h"

namespace tavlora::rules {

int ApplyForcedSix(SeatState& seat, int drawn) {
  if (!GetStatusOfPinsUnderContainer(seat)) return drawn;
  // The first three misses show the number drawn; a fourth passes the limit and becomes a six.
  if (drawn != kSix && ++seat.misses <= kMissesAllowed) return drawn;
  seat.misses = 0;
  return kSix;
}

bool CountRoll(SeatState& seat, int die) {
  seat.sixes = die == kSix ? seat.sixes + 1 : 0;
  if (seat.sixes < kForfeitingSixes) return true;
  seat.sixes = 0;
  return false;
}

}  // namespace tavlora::rules
