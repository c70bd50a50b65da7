#pragma once

// The board and the turn, as the phones are told them.

#include "core/records/plugin_events.h"
#include "rules/turn.h"
#include "server/referee/roster.h"

namespace tavlora::server::referee {

// The turn being played: the rules' turn, and what the table waits for around it. Once the turn is
// done, the table waits for the mover's phone to report that it has shown the move.
struct TurnInPlay {
  rules::Turn play;
  Time deadline;
  rules::Outcome outcome;
};

ModelSocialProfile::TurnModel NewTurn(const rules::Board& board, Roster& roster, rules::Seat seat);
ModelSocialProfile::BgCountModel RunningTurn(const rules::Board& board, const Player& mover,
                                             const TurnInPlay& turn, Time now);
ModelSocialProfile::PinMoveDoneModel FinishedMove(const rules::Board& board, const Player& mover,
                                                  const TurnInPlay& turn);
std::vector<ModelSocialProfile::UpdatedPlayerPosition> AllPins(const rules::Board& board,
                                                               Roster& roster);

}  // namespace tavlora::server::referee
