#pragma once

#include <deque>

#include "peermatch/game_board_setup.h"
#include "peermatch/table/match_log.h"

namespace tavlora::peer {

// Brings the screen up to the match log, one change after the other: each waits until the roll or
// move before it has ended.
class MatchReplay {
 public:
  explicit MatchReplay(const GameBoardSetup& setup) : setup_(setup) {}

  void Queue(const Change& change);
  void ShowAtOnce(const Progress& progress);
  void Update();

  // Nothing waits to be shown, though a roll or move may still be on screen.
  bool IsUpToDate() const { return waiting_.empty(); }
  // For how long the screen has stood still, showing all that has happened.
  double SecondsAtRest() const { return Clock::Now() - rest_began_; }

  // The screen has come to rest on this.
  Signal<const Progress&> Settled;

 private:
  void Show(const Change& change);
  void ShowMove(const Change& change) const;
  void WinningEventCall(const Change& leave) const;
  void ResumeTurn(const Progress& progress) const;
  void Settle(const Progress& progress);

  const GameBoardSetup& setup_;
  GameBoard& board_ = setup_.game().Board();
  std::deque<Change> waiting_;
  std::optional<Progress> on_screen_;
  double rest_began_ = Clock::Now();
};

}  // namespace tavlora::peer
