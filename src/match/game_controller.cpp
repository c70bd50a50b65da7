/*
 * Prepares the game scene in two steps: Awake puts an empty board in view, shows the waiting
 * panels unless the game is local, and binds the buttons; Start then works out the pot and plays
 * the opening sound. During play, AssignPlayerTurn moves the die and the blinking quarter to a
 * seat.
 */
#include "match/game_controller.h"

#include "board/materials.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "core/game_sound_manger.h"
#include "match/options/popup_rules.h"
#include "rules/pot.h"

namespace tavlora {

// Component is the first base, so object() is ready when Seats takes it.
GameController::GameController(Object canvas, GameBoard& board)
    : Component(std::move(canvas)), Seats(object(), board), board_(board) {}

rules::Board GameController::EmptyBoard() {
  // GameMode must name a known variant, since value() has no fallback for another name.
  return {.variant = rules::VariantNamed(Constants::GameMode).value(),
          .teams = Constants::IsTeamUpEnabled};
}

void GameController::Awake() {
  instance = this;
  board_.SetState(EmptyBoard());
  if (!Constants::IsLocalGame()) {
    SearchingPlayerAnimationSetup();
    waiting_.ShowForGameType();
  }
  LoaderPanel.Find("LoaderImage").Add<LoaderTurn>();
  // The popup is made when first shown, so its button can only be bound then.
  ResponsePopup.WhenMade([this](const Object& popup) {
    ui::Button(popup.Find("ok")).OnClick(*this, [popup] { popup.Hide(); });
  });
  ButtonInfo.OnClick(*this, PopupRules::OpenForCurrentMode);
  ButtonMenu.OnClick(*this, [this] { PopupMenu.SetActive(!PopupMenu.IsActive()); });
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    // The seat is captured by value, so each button keeps its own index after the loop moves on.
    PlayerProfileButton[seat].OnClick(*this,
                                      [this, seat] { PlayerProfileButtonTapped.Emit(seat); });
  }
}

void GameController::Start() {
  SetPot(Constants::UserBetAmount, Utility::NumberOfPlayersPlaying);
  GameSoundManger::instance->SoundGameStart.Play();
}

void GameController::AssignPlayerTurn(rules::Seat CurrentTurn) {
  SetDiceColor(CurrentTurn);
  turn_.StartBlinking(*gamePlayers.at(CurrentTurn));
}

// Starts the seat's turn on the board as well as colouring its die.
void GameController::SetDiceColor(rules::Seat seat) const {
  board_.Die(seat).Dice.SetMaterial(materials::CellMaterial.at(gamePlayers.at(seat)->ColorIndex()));
  board_.BeginTurn(seat);
}

void GameController::SetPot(std::int64_t bet, int players) const {
  const rules::Coins pot = rules::Pot(bet, players);
  // Stored for a local game too; only the label below is kept to online tables.
  Constants::UserWinningAmount = static_cast<int>(pot);
  if (Constants::IsLocalGame()) return;
  WinningAmount.Set(std::to_string(pot) + " k Gold");
  WinningAmount.Show();
}

void GameController::ShowMessagePopup(const std::string& message) const {
  LoaderPanel.Hide();
  ui::Text(ResponsePopup.Find("TextMessage")).Set(message);
  ResponsePopup.Show();
}

}  // namespace tavlora
