/*
 * Plays changes of the match on the board one at a time. Queue stores them, and Update takes the
 * next one whenever the board is at rest, after settling the one just shown. ShowAtOnce bypasses
 * the queue and jumps to a given state. Both ways end in Settle, which restarts the rest clock,
 * refreshes the standing and emits Settled.
 */
#include "peermatch/play/match_replay.h"

#include "rules/move.h"

namespace tavlora::peer {
namespace {

// A phone that has fallen further behind, say in the background, skips to the present.
constexpr std::size_t kLongestBacklog = 12;

}  // namespace

// A change that finds 12 others waiting is not stored: the queue is dropped and the board jumps to
// the state after that change.
void MatchReplay::Queue(const Change& change) {
  rest_began_ = Clock::Now();
  if (waiting_.size() == kLongestBacklog) return ShowAtOnce(change.after);
  waiting_.push_back(change);
}

void MatchReplay::ShowAtOnce(const Progress& progress) {
  waiting_.clear();
  board_.SetState(progress.board);
  if (progress.turn && progress.board.seats[progress.turn->seat].playing) {
    setup_.AssignPlayerTurn(progress.turn->seat);
  }
  ResumeTurn(progress);
  Settle(progress);
}

void MatchReplay::Update() {
  // Loops because a change that sets nothing in motion leaves the board at rest, so it can be
  // settled and the next one shown in the same call.
  while (board_.AtRest()) {
    // Settle resets on_screen_, so it gets a copy; a reference into the optional would dangle.
    if (on_screen_) Settle(Progress(*on_screen_));
    if (waiting_.empty()) return;
    const Change change = std::move(waiting_.front());
    waiting_.pop_front();
    on_screen_ = change.after;
    Show(change);
  }
  // Reached only while the board is busy, so the time at rest starts when the motion ends.
  rest_began_ = Clock::Now();
}

void MatchReplay::Show(const Change& change) {
  switch (change.kind) {
    case Change::Kind::kTurn:
      return setup_.AssignPlayerTurn(change.seat);
    case Change::Kind::kRoll:
      setup_.StopTurnAnnimation();
      board_.ShowRoll(change.value, Choices(change.after));
      return;
    case Change::Kind::kMove:
      setup_.StopTurnAnnimation();
      return ShowMove(change);
    case Change::Kind::kReport:
      return setup_.ResetPreviousTurnBoardColor();
    case Change::Kind::kLeave:
      return WinningEventCall(change);
  }
}

void MatchReplay::ShowMove(const Change& change) const {
  rules::Board board = change.before.board;
  const auto move = rules::PlanMove(board, {change.seat, change.value}, change.before.Die());
  if (!move) return;
  const rules::Outcome outcome = rules::Apply(board, *move);
  board_.PlayMove(*move, outcome, change.after.board);
}

// A player has left. The ranks and the result that this may bring follow once the board is at rest.
void MatchReplay::WinningEventCall(const Change& leave) const {
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    const bool gone = !leave.after.board.seats[seat].playing;
    if (gone && leave.before.board.seats[seat].playing) board_.RemoveSeat(seat);
  }
  ResumeTurn(leave.after);
}

// From a board on which the seat on turn has its die.
void MatchReplay::ResumeTurn(const Progress& progress) const {
  if (progress.Awaits(rules::Step::Roll)) return;
  setup_.StopTurnAnnimation();
  board_.EndTurn();
  if (progress.Awaits(rules::Step::Choose)) setup_.FindMovablePins(progress);
}

void MatchReplay::Settle(const Progress& progress) {
  on_screen_.reset();
  rest_began_ = Clock::Now();
  setup_.ShowStanding(progress);
  if (progress.IsOver()) {
    setup_.ResetPreviousTurnBoardColor();
  } else if (progress.Due() == rules::Step::Choose || progress.Due() == rules::Step::Roll) {
    // The timer starts together with rest_began_, against which TurnPlayer::IsStepDue measures the
    // same kThinkingSeconds.
    setup_.game().Turn().StartTimer(setup_.PlayerAt(progress.turn->seat), kThinkingSeconds,
                                    kThinkingSeconds);
  }
  Settled.Emit(progress);
}

}  // namespace tavlora::peer
