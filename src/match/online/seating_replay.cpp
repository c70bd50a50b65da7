/*
 * Brings the seats in line with the referee's list: players no longer listed are cleared and
 * hidden, the listed ones are seated, the turn replay updates the board to match, and the pot is
 * shown. A single departure clears one player in the same way but does not hide the player's
 * object.
 */
#include "match/online/seating_replay.h"

#include <algorithm>

#include "core/constants.h"
#include "match/game_controller.h"
#include "rules/pot.h"

namespace tavlora {

using namespace ModelSocialProfile;

// Until the start, players come and go and the others move up.
void SeatingReplay::SetPlayers(const std::vector<Playerdata>& players) {
  for (const auto& player : game_.gamePlayers) {
    if (std::ranges::count(players, player->Position(), &Playerdata::position) > 0) continue;
    Remove(*player);
    player->object().Hide();
  }
  game_.SetPlayerData(players);
  turns_.SeatPlayers();
  if (game_.IsGameStart) game_.SearchingPlayer.Hide();
  // The bet is read from the first entry alone and combined with the number of players.
  const rules::Coins pot = rules::Pot(players.front().BetAmount, static_cast<int>(players.size()));
  Constants::UserWinningAmount = static_cast<int>(pot);
  game_.ShowPot(pot);
}

void SeatingReplay::PlayerLeft(const FlashMsgModel& message) {
  PlayerController* player = game_.GetPlayer(message.UserId);
  if (!player) return;
  Remove(*player);
  turns_.SeatPlayers();
}

void SeatingReplay::Remove(PlayerController& player) const {
  player.RemoveData();
  player.RemoveDataForSearchingPlayerAnimation();
  TurnDisplay::ManageTimer(false, player);
}

}  // namespace tavlora
