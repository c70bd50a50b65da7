#pragma once

#include <vector>

#include "match/seats/player_controller.h"
#include "rules/turn.h"

namespace tavlora {

class GameController;

// Plays the referee's turns, rolls and moves on this phone's copy of the board, and shows them on
// the board on screen, which has to be at rest.
class TurnReplay {
 public:
  using TurnModel = ModelSocialProfile::TurnModel;

  explicit TurnReplay(GameController& game);

  const rules::Board& board() const { return board_; }
  // Before the referee's first turn, one in which nothing can be played.
  rules::Turn turn() const { return turn_.value_or(rules::Turn{.step = rules::Step::Done}); }

  // Who plays is who sits at the table.
  void SeatPlayers();
  void BeginTurn(const TurnModel& turn);
  void StartTimer(const TurnModel& turn);
  void ShowRoll(const ModelSocialProfile::DiceNumberModel& roll);
  void ShowMove(const ModelSocialProfile::PinSelectModel& data);
  // The turn was missed.
  void MissTurn(const ModelSocialProfile::BackgroundUserId& absent);
  // Nobody is shown to be on turn, and nothing can be tapped.
  void ResetPlayer();

  // For a phone that has been away. The second hides the loader, too.
  void ResumeTurn(const ModelSocialProfile::BgCountModel& state);
  void PlacePins(const std::vector<ModelSocialProfile::UpdatedPlayerPosition>& players);

 private:
  void GiveTurn(const TurnModel& turn, PlayerController& player);
  void ShowTurn(const TurnModel& turn, PlayerController& player);
  void ManageTimerOnEndOfTimer_ThreeSeconds(const PlayerController& player);
  bool IsOnTurn(std::string_view user) const;
  bool IsOnTurn(const PlayerController& player) const;
  std::optional<rules::Move> AnnouncedMove(const ModelSocialProfile::PinSelectModel& data,
                                           rules::PinId id) const;

  GameController& game_;
  GameBoard& view_;
  rules::Board board_;
  std::optional<rules::Turn> turn_;  // None until the referee gives the first turn.
  bool moved_ = false;               // In the present turn.
  bool has_been_away_ = false;
};

}  // namespace tavlora
