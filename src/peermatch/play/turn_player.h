#pragma once

#include "peermatch/peer_events.h"
#include "peermatch/play/match_replay.h"

namespace tavlora::peer {

// Plays the steps of a turn that fall to this phone: by the player's taps, or by itself while
// automatic play is on or the host stands in for an absent seat.
class TurnPlayer : public MatchRunner {
 public:
  TurnPlayer(GameController& game, const MatchLog& log, const MatchReplay& replay,
             const PeerEvents& events);

  // Hands the die back to the player who has switched automatic play off.
  void WatchSwitch();
  // Whether the step that the table waits for should now be played without a tap.
  bool IsStepDue();
  void PlayStep();

  bool AcceptsTapsFor(rules::Seat seat) const override;
  void RollRequested(rules::Seat seat) override;
  void PinChosen(rules::PinId pin) override;
  // The replay sees for itself when the board is at rest.
  void RollShown(rules::Seat, int, bool) override {}
  void MoveEnded(const rules::Move&, const rules::Outcome&) override {}

 private:
  bool MultiplayerDiceInteractable() const { return !AutoPlay && replay_.IsUpToDate(); }
  bool IsOwnStep(rules::Step step) const;

  const MatchLog& log_;
  const MatchReplay& replay_;
  const PeerEvents& events_;
  const ui::Toggle PlayerAutoPlay;
  bool AutoPlay = false;
};

}  // namespace tavlora::peer
