#pragma once

// The board and the turn, as the phones are told them.

#include "core/records/plugin_events.h"
#include "server/referee/roster.h"
#include "server/referee/turn.h"

namespace tavlora::server::referee {

ModelSocialProfile::TurnModel NewTurn(const rules::Board& board, Roster& roster, rules::Seat seat);
ModelSocialProfile::BgCountModel RunningTurn(const rules::Board& board, const Player& mover,
                                             const Turn& turn, Time now);
ModelSocialProfile::PinMoveDoneModel FinishedMove(const rules::Board& board, const Player& mover,
                                                  const Turn& turn);
std::vector<ModelSocialProfile::UpdatedPlayerPosition> AllPins(const rules::Board& board,
                                                               Roster& roster);

}  // namespace tavlora::server::referee
