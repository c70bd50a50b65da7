/*
 * Builds the records that tell phones about the board and the turn. Nothing is stored here: each
 * record is a snapshot of the board, roster and turn passed in, so those must be up to date before
 * the call.
 */
#include "server/referee/turn_records.h"

#include <algorithm>

#include "core/records/pin_lists.h"
#include "server/referee/announcer.h"
#include "server/referee/limits.h"

namespace tavlora::server::referee {

using namespace ModelSocialProfile;

// The turn is just beginning, so the remaining time equals the whole. The partner is looked up
// only in team play, since At throws for a position that nobody holds.
TurnModel NewTurn(const rules::Board& board, Roster& roster, rules::Seat seat) {
  const Player& mover = roster.At(seat);
  return {.UserId = mover.user,
          .Color = ColourAt(seat),
          .Pos = seat,
          .Remainingtime = kTurnTime.count(),
          .TotalActiontime = kTurnTime.count(),
          .BgCount = mover.absences,
          .IsOpponentPinBite = board.seats[seat].captured,
          .PartnerUserId =
              board.teams ? json::Text(roster.At(rules::Partner(seat)).user) : json::Text()};
}

// A returning phone has lost the roll that it still has to play, so it gets the die again.
BgCountModel RunningTurn(const rules::Board& board, const Player& mover, const TurnInPlay& turn,
                         Time now) {
  // Part of a second counts as a whole one, so 1500 ms left is told as 2. Past the deadline the
  // result can be negative, as -1500 ms gives -1, and is raised to 0.
  const auto remaining = std::chrono::ceil<std::chrono::seconds>(turn.deadline - now);
  return {.BgCount = mover.absences,
          .Remainingtime = std::max(0, static_cast<int>(remaining.count())),
          .Pos = turn.play.seat,
          .Color = ColourAt(turn.play.seat),
          .UserId = mover.user,
          .TotalActiontime = kTurnTime.count(),
          .IsDiceEnable = turn.play.step != rules::Step::Done,
          .IsOpponentPinBite = board.seats[turn.play.seat].captured};
}

// The pins come from the board and the extra turn from the outcome, so the move must have been
// played before this is called.
PinMoveDoneModel FinishedMove(const rules::Board& board, const Player& mover,
                              const TurnInPlay& turn) {
  return {.PinIndexes = ListPins(board.seats[turn.play.seat]),
          .UserId = mover.user,
          .Dice_Number = turn.play.die,
          .IsRepeatMyTurn = turn.outcome.extra_turn};
}

// Players who are out are not listed: a phone that reads of one goes back to the menu.
std::vector<UpdatedPlayerPosition> AllPins(const rules::Board& board, Roster& roster) {
  std::vector<UpdatedPlayerPosition> all;
  for (const Player& player : roster.With(Standing::Seated)) {
    // The values are matched to the record's fields by order, not by name.
    all.push_back({player.user, ListPins(board.seats[player.position]), player.absences,
                   player.in_background});
  }
  return all;
}

}  // namespace tavlora::server::referee
