/*
 * Passes each announcement on to the part that shows it: seating changes to seating_replay_,
 * turns, rolls and moves to turn_replay_, and the end of a match to results_. The handlers decide
 * almost nothing themselves, so a change in how an event looks belongs in those parts.
 */
#include "match/game_controller.h"

namespace tavlora {

using namespace ModelSocialProfile;

void GameController::ListPlayers(const std::vector<Playerdata>& players) {
  // The seating takes the new list before the waiting panels hear of a change.
  seating_replay_.SetPlayers(players);
  waiting_.PlayersChanged();
}

void GameController::PlayerLeftImagesOpen(const FlashMsgModel& message) {
  seating_replay_.PlayerLeft(message.UserId);
}

void GameController::GetPlayerTurn(const TurnModel& turn) { turn_replay_.BeginTurn(turn); }

void GameController::ForeGround_GetPlayerTurn(const BgCountModel& state) {
  turn_replay_.ResumeTurn(state);
}

void GameController::SetPlayerTurnTimer(const TurnModel& turn) { turn_replay_.StartTimer(turn); }

void GameController::RollAndSetDice(const DiceNumberModel& roll) { turn_replay_.ShowRoll(roll); }

void GameController::PinMove(const PinSelectModel& data) { turn_replay_.ShowMove(data); }

void GameController::DestroyRoundCircleOfPins(const BackgroundUserId& absent) {
  turn_replay_.MissTurn(absent);
}

void GameController::UpdatePlayerDataOnReturningForeground(
    const std::vector<UpdatedPlayerPosition>& players) {
  // The loader goes even when the list is empty; the pins then stay where they are.
  LoaderPanel.Hide();
  if (!players.empty()) turn_replay_.PlacePins(players);
}

void GameController::SetWinningData(const PlayerWinning& winner) {
  // As with a loss, the turn display is reset before the result shows.
  turn_replay_.ResetPlayer();
  results_.ShowWin(winner);
}

void GameController::SetLoseData(const PlayerWinning& winner) {
  turn_replay_.ResetPlayer();
  results_.ShowLoss(winner);
}

}  // namespace tavlora
