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

}  // namespace

Turn FirstTurn(const Board& board) {
  Seat seat = 0;
  while (seat < kSeats - 1 && !board.seats[seat].playing) ++seat;
  return {.seat = seat};
}

int ApplyForcedSix(SeatState& seat, int drawn) {
  if (!GetStatusOfPinsUnderContainer(seat)) return drawn;
  if (drawn != kSix && ++seat.misses <= kMissesAllowed) return drawn;
  seat.misses = 0;
  return kSix;
}

int DrawnNumber(Board& board, const Turn& turn, int drawn) {
  return ApplyForcedSix(board.seats[turn.seat], drawn);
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
  Leave(board, seat);
  const Seat partner = Partner(seat);
  if (board.teams && HasFinished(board, partner)) Leave(board, partner);
}

bool IsDecided(const Board& board) { return !Winners(board).empty(); }

std::optional<Turn> NextTurn(const Board& board, const Turn& turn) {
  if (turn.step != Step::Done || IsOver(board)) return std::nullopt;
  if (turn.again && IsRacing(board, turn.seat)) return Turn{.seat = turn.seat};
  const std::optional<Seat> next = NextSeat(board, turn.seat);
  return next ? std::optional(Turn{.seat = *next}) : std::nullopt;
}

}  // namespace tavlora::rules
