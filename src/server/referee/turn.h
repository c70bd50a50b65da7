#pragma once

#include "rules/turn.h"
#include "server/clock.h"

namespace tavlora::server::referee {

// The rules' turn, and what the table waits for around it. Once the turn is done, the table waits
// for the mover's phone to report that it has shown the move.
struct Turn {
  rules::Turn play;
  Time deadline;
  rules::Outcome outcome;
};

}  // namespace tavlora::server::referee
