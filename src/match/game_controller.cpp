#include "match/game_controller.h"

#include "board/materials.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "core/game_sound_manger.h"
#include "match/options/popup_rules.h"

namespace tavlora {

GameController::GameController(Object canvas, GameBoard& board)
    : Component(std::move(canvas)), Seats(object(), board), board_(board) {}

bool GameController::IsLocalGame() { return Constants::GamePlay == Constants::GamePlay_Local; }

rules::Board GameController::EmptyBoard() {
  return {.variant = rules::VariantNamed(Constants::GameMode), .teams = Constants::IsTeamUpEnabled};
}

void GameController::Awake() {
  instance = this;
  board_.SetState(EmptyBoard());
  if (!IsLocalGame()) SearchingPlayerAnimationSetup();
  LoaderPanel.Find("LoaderImage").Add<LoaderTurn>();
  BindButtons();
}

void GameController::Start() {
  Constants::UserWinningAmount = Constants::UserBetAmount * Utility::NumberOfPlayersPlaying;
  if (!IsLocalGame()) ShowPot(Constants::UserWinningAmount);
  GameSoundManger::instance->SoundGameStart.Play();
}

void GameController::BindButtons() {
  ui::Button(ResponsePopup.Find("ok")).OnClick(*this, [this] { ResponsePopup.Hide(); });
  ButtonInfo.OnClick(*this, PopupRules::OpenForCurrentMode);
  ButtonMenu.OnClick(*this, [this] { PopupMenu.SetActive(!PopupMenu.IsActive()); });
  for (const auto& player : gamePlayers) {
    const ui::Button PlayerProfileButton = player->object();
    PlayerProfileButton.OnClick(
        *this, [this, seat = player->seat()] { PlayerProfileButtonTapped.Emit(seat); });
  }
}

void GameController::AssignPlayerTurn(rules::Seat CurrentTurn) {
  PlayerController& player = *gamePlayers.at(CurrentTurn);
  SetDiceColor(player);
  turn_.StartBlinking(player);
}

void GameController::SetDiceColor(const PlayerController& player) {
  board_.Die(player.seat()).Dice.SetMaterial(materials::CellMaterial.at(player.ColorIndex()));
  board_.BeginTurn(player.seat());
}

void GameController::ShowPot(std::int64_t gold) const {
  WinningAmount.Set(std::to_string(gold) + " k Gold");
  WinningAmount.Show();
}

void GameController::ShowMessagePopup(const std::string& message) const {
  LoaderPanel.Hide();
  TextMessage.Set(message);
  ResponsePopup.Show();
}

}  // namespace tavlora
