#include "peermatch/table/progress.h"

#include <algorithm>

#include "rules/rules.h"

namespace tavlora::peer {
namespace {

// Whether the rules give the seat the turn after this one, with its extra turn or without: a host
// that has only just come back cannot know of an extra turn, as no snapshot tells of one.
bool MayFollow(const rules::Board& board, rules::Turn done, rules::Seat seat) {
  return std::ranges::any_of(std::array{true, false}, [&](bool again) {
    done.again = again;
    const std::optional<rules::Turn> next = rules::NextTurn(board, done);
    return next && next->seat == seat;
  });
}

}  // namespace

// Every phone sees the table from a seat of its own, so the first turn may go to any seat.
bool Progress::BeginTurn(rules::Seat seat) {
  if (!AwaitsHandOver() || !rules::IsRacing(board, seat)) return false;
  if (turn && !MayFollow(board, *turn, seat)) return false;
  turn = rules::Turn{.seat = seat};
  reported = false;
  return true;
}

bool Progress::Roll(int number) {
  return Awaits(rules::Step::Roll) && rules::Roll(board, *turn, number);
}

bool Progress::Move(rules::PinNumber pin) {
  if (!Awaits(rules::Step::Choose)) return false;
  const std::optional<rules::Outcome> outcome = rules::Choose(board, *turn, pin);
  if (!outcome) return false;
  if (outcome->finished) PlayerWinnerList.push_back(turn->seat);
  RankTheLast();
  return true;
}

bool Progress::Report() {
  if (!Awaits(rules::Step::Done)) return false;
  reported = true;
  return true;
}

// A seat that leaves on turn has nothing to report.
bool Progress::Leave(rules::Seat seat) {
  if (IsOver() || !board.seats[seat].playing) return false;
  rules::Turn ending = turn.value_or(rules::Turn{.seat = seat});
  rules::Leave(board, ending, seat);
  if (turn) {
    reported |= turn->seat == seat;
    turn = ending;
  }
  RankTheLast();
  return true;
}

void Progress::RankTheLast() {
  if (!IsOver() || board.teams) return;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (rules::IsRacing(board, seat)) PlayerWinnerList.push_back(seat);
  }
}

bool Progress::IsOver() const { return rules::IsOver(board); }

bool Progress::IsWinner(rules::Seat seat) const {
  if (board.teams) return std::ranges::count(rules::Winners(board), seat) > 0;
  return !PlayerWinnerList.empty() && PlayerWinnerList.front() == seat;
}

std::optional<rules::Step> Progress::Due() const {
  if (!turn || (turn->step == rules::Step::Done && reported)) return std::nullopt;
  return turn->step;
}

std::optional<rules::Seat> Progress::NextMover() const {
  if (!AwaitsHandOver()) return std::nullopt;
  if (!turn) return rules::FirstTurn(board).seat;
  const std::optional<rules::Turn> next = rules::NextTurn(board, *turn);
  return next ? std::optional(next->seat) : std::nullopt;
}

void Progress::ForgetCounts() {
  for (rules::SeatState& seat : board.seats) seat.sixes = seat.misses = 0;
}

}  // namespace tavlora::peer
