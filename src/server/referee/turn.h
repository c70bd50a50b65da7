#pragma once

#include "rules/move.h"
#include "server/clock.h"

namespace tavlora::server::referee {

// What the table is waiting for.
enum class Step {
  Roll,
  Pick,
  Report,   // The move is made, or there is none, and the phones are showing that.
  Decided,  // Nothing: the match is over.
};

struct Turn {
  rules::Seat seat = 0;
  Step step = Step::Roll;
  Time deadline;
  int die = 0;
  rules::Outcome outcome;
};

}  // namespace tavlora::server::referee
