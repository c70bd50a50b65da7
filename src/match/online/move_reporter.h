#pragma once

#include <string>

#include "board/match_runner.h"
#include "match/game_controller.h"
#include "match/online/turn_replay.h"

namespace tavlora {

class EventController;

// Runs the board at a refereed table: it decides nothing, and tells the referee what the player on
// this phone asks for and when that has been shown.
class MoveReporter : public Scope, public MatchRunner {
 public:
  MoveReporter(GameController& game, EventController& events, const TurnReplay& turns);

  bool AcceptsTapsFor(rules::Seat seat) const override;
  void RollRequested(rules::Seat seat) override;
  void RollShown(rules::Seat seat, int die, bool ends_turn) override;
  void PinChosen(rules::PinId pin) override;
  void MoveEnded(const rules::Move& move, const rules::Outcome& outcome) override;
  void CaptureShown(const rules::Move& move, const rules::Outcome& outcome) override;

  // The referee says that a pin has come home.
  void SetPinToWinConatiner(const ModelSocialProfile::PinMoveDoneModel& model);

 private:
  const std::string& UserAt(rules::Seat seat) const { return game_.gamePlayers[seat]->UserId; }
  std::vector<ModelSocialProfile::PinIndex> SetPositionsOfPins(rules::Seat seat) const;
  void ReportFinish(rules::Seat seat);
  void UpdateGameDataOnMasterServer();
  void SendPositionOfPinsToServer(rules::Seat seat, ModelSocialProfile::PinMoveDoneModel report,
                                  bool eventful);
  void RaiseEventTurn(const ModelSocialProfile::PinMoveDoneModel& report, bool eventful);
  void SendBiteEventToServer(rules::PinNumber biter, rules::PinId victim);

  GameController& game_;
  EventController& events_;
  const TurnReplay& turns_;
  const std::string own_user_;
  // The own seat has been reported as finished.
  bool PinWinStatus = false;
  // A capture has been shown since the last report.
  bool IsRepeatMyTurn = false;
};

}  // namespace tavlora
