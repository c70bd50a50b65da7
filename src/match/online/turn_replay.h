#pragma once

#include <vector>

#include "match/game_controller.h"

namespace tavlora {

// Plays the referee's turns, rolls and moves on this phone's board, which has to be at rest.
class TurnReplay {
 public:
  using TurnModel = ModelSocialProfile::TurnModel;

  explicit TurnReplay(GameController& game) : game_(game) {}

  void BeginTurn(const TurnModel& turn);
  void SetPlayerTurnTimer(const TurnModel& turn);
  void RollAndSetDice(const ModelSocialProfile::DiceNumberModel& roll);
  void PinMove(const ModelSocialProfile::PinSelectModel& data);
  // The turn was missed.
  void DestroyRoundCircleOfPins(const ModelSocialProfile::BackgroundUserId& absent);
  // Nobody is shown to be on turn, and nothing can be tapped.
  void ResetPlayer();

  // For a phone that has been away.
  void ResumeTurn(const ModelSocialProfile::BgCountModel& state);
  void UpdatePlayerDataOnReturningForeground(
      const std::vector<ModelSocialProfile::UpdatedPlayerPosition>& players);

 private:
  enum class Shown { Nothing, Roll, Move };

  void GetPlayerTurn(const TurnModel& turn, PlayerController& player);
  void ForeGround_GetPlayerTurn(const TurnModel& turn, PlayerController& player);
  void ManageTimerOnEndOfTimer_ThreeSeconds(const PlayerController& player);
  bool IsOnTurn(std::string_view user) const;
  void ForgetDoubtfulSixes();

  GameController& game_;
  GameBoard& board_ = game_.Board();
  Shown shown_ = Shown::Nothing;  // Of the present turn.
  bool has_been_away_ = false;
};

}  // namespace tavlora
