#include "frontend/tables/start_league_game.h"

#include "core/constants.h"

namespace tavlora {

StartLeagueGame::StartLeagueGame(Object button)
    : TableInvitation(std::move(button), 4, LeagueGame) {
  BetAmount = "0";
  StartBtnLeague.OnClick(*this, [this] {
    Constants::GameMode = Constants::GameMode_Classic;
    Accept(/*as_creator=*/true);
  });
}

void StartLeagueGame::OnEnable() {
  wait_.Stop();
  wait_ = Run(WAITDISABLE());
}

Routine StartLeagueGame::WAITDISABLE() {
  // WaitMinutes is written only after the button is shown.
  co_await Seconds(0.1);
  co_await Seconds(WaitMinutes * 60);
  object().Hide();
}

}  // namespace tavlora
