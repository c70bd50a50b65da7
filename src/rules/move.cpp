#include "rules/move.h"

#include <algorithm>
#include <span>

#include "rules/standing.h"

namespace tavlora::rules {
namespace {

bool IsPair(const Move& move) { return move.pins.size() > 1; }

// A pair shares the number between its pins, so it cannot use an odd one.
int StepCount(const Move& move) {
  if (!IsPair(move)) return move.die;
  return move.die % 2 == 0 ? move.die / 2 : 0;
}

// Empty when the number is of no use to the pin.
std::vector<PathIndex> Walk(const Board& board, const Move& move) {
  std::vector<PathIndex> walk;
  if (move.from == kYard) return move.die == kSix ? std::vector{kStart} : walk;
  const PathIndex end = move.from + StepCount(move);
  if (end > kHome) return walk;
  const bool circles = IsOnRing(move.from) && !MayEnterHomeColumn(board, move.seat);
  for (PathIndex index = move.from + 1; index <= end; ++index) {
    walk.push_back(circles ? index % kRingLength : index);
  }
  return walk;
}

// A lone pin lands on one pin at most; a pair on none, or on two or more of other seats.
bool MayLand(const Board& board, const Move& move) {
  const std::vector<PinId> there = CountedPinsAt(board, move.seat, move.to());
  if (!IsPair(move)) return there.size() < 2;
  return there.size() != 1 && std::ranges::count(there, move.seat, &PinId::seat) == 0;
}

// A finished partner's pins would only stand in the way.
void WithdrawPins(SeatState& seat) { std::ranges::replace_if(seat.pins, IsUnderWay, kYard); }

}  // namespace

std::vector<PinNumber> CheckNumberofPinsOnCurrntCell(const Board& board, PinId id) {
  std::vector<PinNumber> pins{id.pin};
  for (const PinId other : CountedPinsAt(board, id.seat, board[id])) {
    if (other.seat == id.seat && other != id) pins.push_back(other.pin);
  }
  return pins;
}

bool CheckJointPins(const Board& board, const Move& move) {
  if (board.variant != Variant::Master) return true;
  const auto holds_pair = [&](PathIndex index) {
    return CountedPinsAt(board, move.seat, index).size() > 1;
  };
  const auto passed = std::span(move.walk).first(move.walk.size() - 1);
  return std::ranges::none_of(passed, holds_pair) && MayLand(board, move);
}

std::optional<Move> PlanMove(const Board& board, PinId id, int die) {
  if (!IsSeat(id.seat) || !IsPinNumber(id.pin) || !IsDieNumber(die)) return std::nullopt;
  if (!IsRacing(board, id.seat)) return std::nullopt;
  Move move{id.seat, die, {id.pin}, board[id], {}};
  if (board.variant == Variant::Master) move.pins = CheckNumberofPinsOnCurrntCell(board, id);
  move.walk = Walk(board, move);
  if (move.walk.empty() || !CheckJointPins(board, move)) return std::nullopt;
  return move;
}

std::vector<PinNumber> MovablePins(const Board& board, Seat seat, int die) {
  std::vector<PinNumber> movable;
  for (PinNumber pin = 0; pin < kPinsPerSeat; ++pin) {
    if (PlanMove(board, {seat, pin}, die)) movable.push_back(pin);
  }
  return movable;
}

// One pin takes one pin; only in a master game do several take as many. Partners are not spared.
std::vector<PinId> Victims(const Board& board, const Move& move) {
  std::vector<PinId> others = CountedPinsAt(board, move.seat, move.to());
  const auto own =
      move.pins.size() + std::erase_if(others, [&](PinId id) { return id.seat == move.seat; });
  if (others.size() != own || (own > 1 && board.variant != Variant::Master)) others.clear();
  return others;
}

Outcome Apply(Board& board, const Move& move) {
  SeatState& seat = board.seats[move.seat];
  Outcome outcome{.victims = Victims(board, move), .reached_home = move.to() == kHome};
  for (const PinNumber pin : move.pins) seat.pins[pin] = move.to();
  for (const PinId victim : outcome.victims) board[victim] = kYard;
  seat.captured |= !outcome.victims.empty();
  outcome.finished = HasFinished(board, move.seat);
  if (outcome.finished && board.teams) WithdrawPins(seat);
  const bool earned = move.die == kSix || !outcome.victims.empty() || outcome.reached_home;
  outcome.extra_turn = earned && !outcome.finished;
  return outcome;
}

}  // namespace tavlora::rules
