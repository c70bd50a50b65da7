#include "peermatch/table/progress.h"

#include <algorithm>

#include "rules/rules.h"

namespace tavlora::peer {

// A host that has only just come back cannot know of an extra turn, so either seat may follow.
bool Progress::BeginTurn(rules::Seat seat) {
  if (!Awaits(Step::kHandOver) || !rules::IsRacing(board, seat)) return false;
  if (turn && seat != turn && seat != rules::NextSeat(board, *turn)) return false;
  turn = seat;
  step = Step::kRoll;
  extra_turn = false;
  return true;
}

bool Progress::Roll(int number) {
  if (!Awaits(Step::kRoll) || !rules::IsDieNumber(number)) return false;
  rules::Turn play{.seat = *turn};
  // Whichever phone drew the number, the seat's count of misses goes on.
  rules::DrawnNumber(board, play, number);
  rules::Roll(board, play, number);
  die = number;
  step = play.step == rules::Step::Choose ? Step::kChoice : Step::kReport;
  return true;
}

bool Progress::Move(rules::PinNumber pin) {
  if (!Awaits(Step::kChoice)) return false;
  rules::Turn play{.seat = *turn, .step = rules::Step::Choose, .die = die};
  const std::optional<rules::Outcome> outcome = rules::Choose(board, play, pin);
  if (!outcome) return false;
  if (outcome->finished) PlayerWinnerList.push_back(*turn);
  extra_turn = play.again;
  step = Step::kReport;
  RankTheLast();
  return true;
}

bool Progress::EndMove() {
  if (!Awaits(Step::kReport)) return false;
  step = Step::kHandOver;
  return true;
}

bool Progress::Leave(rules::Seat seat) {
  if (IsOver() || !board.seats[seat].playing) return false;
  rules::Turn play{.seat = turn.value_or(seat)};
  rules::Leave(board, play, seat);
  if (play.step == rules::Step::Done) step = Step::kHandOver;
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

rules::Seat Progress::NextTurn() const {
  if (!turn) return rules::FirstTurn(board).seat;
  const rules::Turn done{.seat = *turn, .step = rules::Step::Done, .again = extra_turn};
  return rules::NextTurn(board, done).value().seat;
}

void Progress::ForgetCounts() {
  for (rules::SeatState& seat : board.seats) seat.sixes = seat.misses = 0;
}

}  // namespace tavlora::peer
