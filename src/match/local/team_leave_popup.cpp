/*
 * Opens a confirmation popup when a player's profile button is tapped in a local team game, and
 * passes a Yes on to the exit handler.
 */
#include "match/local/team_leave_popup.h"

#include "core/constants.h"
#include "match/exit/exit_game_handeller.h"

namespace tavlora {

void PopUpHandelerTeamUpLeavePlayer::Awake() {
  Button_Close.OnClick(*this, [this] { object().Hide(); });
  Button_Yes.OnClick(*this, [] { ExitGameHandeller::instance->ExitYesButton(); });
}

ExitPopupTeamUp::ExitPopupTeamUp(Object canvas, GameController& game)
    : Component(std::move(canvas)) {
  game.PlayerProfileButtonTapped.Connect(*this, [this](rules::Seat seat) {
    // Both conditions must hold: a local game without teams ignores the tap.
    if (!Constants::IsLocalGame() || !Constants::IsTeamUpEnabled) return;
    popup->LeftPlayerID = seat;
    ExitGame();
  });
}

}  // namespace tavlora
