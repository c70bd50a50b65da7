#include "peermatch/table/progress.h"

#include <algorithm>

#include "peermatch/table/seating.h"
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
  die = number;
  step = Step::kReport;
  if (rules::CountRoll(board.seats[*turn], die)) OfferChoice();
  return true;
}

void Progress::OfferChoice() {
  step = rules::MovablePins(board, *turn, die).empty() ? Step::kReport : Step::kChoice;
}

bool Progress::Move(rules::PinNumber pin) {
  if (!Awaits(Step::kChoice)) return false;
  const auto move = rules::PlanMove(board, {*turn, pin}, die);
  if (!move) return false;
  const rules::Outcome outcome = rules::Apply(board, *move);
  if (outcome.finished) PlayerWinnerList.push_back(*turn);
  extra_turn = outcome.extra_turn;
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
  rules::Leave(board, seat);
  if (turn == seat) step = Step::kHandOver;
  if (step == Step::kChoice) OfferChoice();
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
  const rules::Seat last = turn.value_or(kOwnSeat);
  const bool again = (extra_turn || !turn) && rules::IsRacing(board, last);
  return again ? last : rules::NextSeat(board, last).value_or(last);
}

void Progress::ForgetSixes() {
  for (rules::SeatState& seat : board.seats) seat.sixes = 0;
}

}  // namespace tavlora::peer
