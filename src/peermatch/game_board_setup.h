#pragma once

#include <string>

#include "match/game_controller.h"
#include "peermatch/table/progress.h"
#include "peermatch/table/seating.h"

namespace tavlora::peer {

// How long a seat may think before automatic play takes over.
inline constexpr double kThinkingSeconds = 30;

// The game scene as a peer-hosted match uses it. The pins, dice and panels are those of every
// other game, so these are thin calls into the board and its controller.
class GameBoardSetup : public Scope {
 public:
  // Seats the room's players.
  GameBoardSetup(GameController& game, const Seating& seating);

  GameController& game() const { return game_; }
  PlayerController& PlayerAt(rules::Seat seat) const { return *game_.gamePlayers.at(seat); }

  void AssignPlayerTurn(rules::Seat CurrentTurn) const;
  // Marks the pins that the seat on turn may move with a number that is already on show.
  void FindMovablePins(const Progress& progress) const;

  void ResetPreviousTurnBoardColor() const { game_.StopBlinking(); }
  void StopTurnAnnimation() const;
  // The rank badges, and the panels of those who have left, whose pins stay in their yard.
  void ShowStanding(const Progress& progress) const;

  void ShowMessagePopup(const std::string& message) const { game_.ShowMessagePopup(message); }
  Routine ShowConnectedPopup() const;
  static void Lobby();
  void ShowLoader() const { game_.LoaderPanel.Show(); }
  void HideLoader() const { game_.LoaderPanel.Hide(); }

 private:
  void DiceColorSetup(rules::Seat seat) const { game_.SetDiceColor(seat); }
  void BoardCellBlinkAnimation(rules::Seat seat) const;
  void GameBoardColorSetup() const;
  void SetPlayerBoardProperties() const;
  void ShowTeams() const;
  static void PlayerProfileSetup(PlayerController& player, const net::PlayerInfo& occupant);

  GameController& game_;
  const Seating& seating_;
  const ui::Button ButtonInfo = game_.object().Find("ButtonInfo");
  const Object PopupInfo = game_.object().Find("PopupInfo");
};

// The pins that the seat on turn may choose from.
std::vector<rules::PinNumber> Choices(const Progress& progress);

// What a player has published of themselves. The user id is the one that the server vouches for.
ModelSocialProfile::Playerdata DescribePlayer(const net::PlayerInfo& player);

}  // namespace tavlora::peer
