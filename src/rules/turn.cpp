/*
 * Takes a turn from Roll through Choose to Done, changing the board on the way. Roll, Choose and
 * the queries about pins go through Awaits, so they do nothing when called at the wrong step or
 * for a seat that no longer races. The streaks of sixes and misses live in the seat, because
 * NextTurn starts each turn with a fresh Turn.
 */
#include "rules/turn.h"

#include "rules/standing.h"

namespace tavlora::rules {
namespace {

bool Awaits(const Board& board, const Turn& turn, Step step) {
  return turn.step == step && IsRacing(board, turn.seat);
}

void End(Turn& turn, bool again) {
  turn.step = Step::Done;
  turn.again = again;
}

// The misses of a seat with every pin in the yard: a six, or the one after the last allowed, ends
// the count.
void CountMiss(SeatState& seat, int die) {
  if (!GetStatusOfPinsUnderContainer(seat)) return;
  seat.misses = die == kSix || seat.misses >= kMissesAllowed ? 0 : seat.misses + 1;
}

// Takes a seat and its pins out of the game.
void TakeOut(Board& board, Seat seat) { board.seats[seat] = {}; }

}  // namespace

Turn FirstTurn(const Board& board) {
  // Stops at the last seat without testing it, so the result is a valid seat even if nobody is
  // playing.
  Seat seat = 0;
  while (seat < kSeats - 1 && !board.seats[seat].playing) ++seat;
  return {.seat = seat};
}

int ShownNumber(const Board& board, const Turn& turn, int drawn) {
  const SeatState& seat = board.seats[turn.seat];
  // Only reads the misses; Roll advances them through CountMiss. After three misses the count is
  // 3, so the next number is forced to a six, and rolling it sets the count back to 0.
  const bool forced = GetStatusOfPinsUnderContainer(seat) && seat.misses >= kMissesAllowed;
  return forced ? kSix : drawn;
}

bool CountRoll(SeatState& seat, int die) {
  seat.sixes = die == kSix ? seat.sixes + 1 : 0;
  if (seat.sixes < kForfeitingSixes) return true;
  seat.sixes = 0;
  return false;
}

bool Roll(Board& board, Turn& turn, int die) {
  if (!Awaits(board, turn, Step::Roll) || !IsDieNumber(die)) return false;
  turn.die = die;
  turn.step = Step::Choose;
  CountMiss(board.seats[turn.seat], die);
  // The step must already be Choose here, since MovablePins gives nothing at any other step.
  // CountRoll is asked first, so a third six ends the turn even when pins could move.
  if (!CountRoll(board.seats[turn.seat], die) || MovablePins(board, turn).empty()) End(turn, false);
  return true;
}

std::vector<PinNumber> MovablePins(const Board& board, const Turn& turn) {
  if (!Awaits(board, turn, Step::Choose)) return {};
  return MovablePins(board, turn.seat, turn.die);
}

std::optional<Move> PlanMove(const Board& board, const Turn& turn, PinNumber pin) {
  if (!Awaits(board, turn, Step::Choose)) return std::nullopt;
  return PlanMove(board, {turn.seat, pin}, turn.die);
}

std::optional<Outcome> Choose(Board& board, Turn& turn, PinNumber pin) {
  // Planned before anything changes, so a refused pin leaves the turn at Choose and the seat can
  // pick another.
  const std::optional<Move> move = PlanMove(board, turn, pin);
  if (!move) return std::nullopt;
  const Outcome outcome = Apply(board, *move);
  End(turn, outcome.extra_turn);
  return outcome;
}

void Pass(Turn& turn) { End(turn, false); }

void Leave(Board& board, Turn& turn, Seat seat) {
  if (turn.seat == seat) Pass(turn);
  if (HasFinished(board, seat)) return;
  TakeOut(board, seat);
  const Seat partner = Partner(seat);
  // A finished partner goes too; otherwise it would be the last side at the table, or the only
  // seat left of its team, and Winners would name it.
  if (board.teams && HasFinished(board, partner)) TakeOut(board, partner);
}

bool IsDecided(const Board& board) { return !Winners(board).empty(); }

std::optional<Turn> NextTurn(const Board& board, const Turn& turn) {
  // None can also mean that the turn is not done yet, so the step has to be checked before taking
  // it for the end of the game.
  if (turn.step != Step::Done || IsOver(board)) return std::nullopt;
  if (turn.again && IsRacing(board, turn.seat)) return Turn{.seat = turn.seat};
  const std::optional<Seat> next = NextSeat(board, turn.seat);
  return next ? std::optional(Turn{.seat = *next}) : std::nullopt;
}

}  // namespace tavlora::rules
