#pragma once

#include <vector>

#include "match/player_controller.h"

namespace tavlora {

class GameController;

// Plays the referee's turns, rolls and moves on this phone's board, which has to be at rest.
class TurnReplay {
 public:
  using TurnModel = ModelSocialProfile::TurnModel;

  TurnReplay(GameController& game, GameBoard& board) : game_(game), board_(board) {}

  void BeginTurn(const TurnModel& turn);
  void StartTimer(const TurnModel& turn);
  void ShowRoll(const ModelSocialProfile::DiceNumberModel& roll);
  void ShowMove(const ModelSocialProfile::PinSelectModel& data);
  // The turn was missed.
  void MissTurn(const ModelSocialProfile::BackgroundUserId& absent);
  // Nobody is shown to be on turn, and nothing can be tapped.
  void ResetPlayer();

  // For a phone that has been away.
  void ResumeTurn(const ModelSocialProfile::BgCountModel& state);
  void PlacePins(const std::vector<ModelSocialProfile::UpdatedPlayerPosition>& players);

 private:
  enum class Shown { Nothing, Roll, Move };

  void GiveTurn(const TurnModel& turn, PlayerController& player);
  void ShowTurn(const TurnModel& turn, PlayerController& player);
  void ManageTimerOnEndOfTimer_ThreeSeconds(const PlayerController& player);
  bool IsOnTurn(std::string_view user) const;
  void ForgetDoubtfulSixes();

  GameController& game_;
  GameBoard& board_;
  Shown shown_ = Shown::Nothing;  // Of the present turn.
  bool has_been_away_ = false;
};

}  // namespace tavlora
