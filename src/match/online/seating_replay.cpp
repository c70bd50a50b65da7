#include "match/online/seating_replay.h"

#include <algorithm>

#include "core/constants.h"

namespace tavlora {

using namespace ModelSocialProfile;

void SeatingReplay::SetPositions(const Seats::Positions& positions) {
  if (!std::ranges::all_of(positions, rules::IsSeat, &PositionModel::Pos)) return;
  game_.SetColor(positions);
  game_.SetPlayerPositions(positions);
}

// Until the start, players come and go and the others move up.
void SeatingReplay::SetPlayers(const std::vector<Playerdata>& players) {
  for (const auto& player : game_.gamePlayers) {
    if (std::ranges::count(players, player->Position(), &Playerdata::position) > 0) continue;
    Remove(*player);
    player->object().Hide();
  }
  game_.SetPlayerData(players);
  if (IsGameStart) game_.SearchingPlayer.Hide();
  const std::int64_t pot = players.front().BetAmount * std::ssize(players);
  Constants::UserWinningAmount = static_cast<int>(pot);
  game_.ShowPot(pot);
}

void SeatingReplay::PlayerLeftImagesOpen(const FlashMsgModel& message) {
  if (PlayerController* player = game_.GetPlayer(message.UserId)) Remove(*player);
}

void SeatingReplay::Remove(PlayerController& player) const {
  player.RemoveData();
  player.RemoveDataForSearchingPlayerAnimation();
  TurnDisplay::ManageTimer(false, player);
}

}  // namespace tavlora
