/*
 * Writes one player's details into the card's widgets. Each call sets every widget, so nothing of
 * the player shown before remains.
 */
#include "frontend/friends/statistics_card.h"

namespace tavlora {

void StatisticsCard::Show(const ModelJson::PlayerDetailsGamePlay& details, const Picture& picture,
                          const std::string& private_wins) {
  PlayerProfilePicture.SetPicture(picture);
  // The details hold only an address for the flag, which is fetched here, while the player's
  // picture comes ready from the caller.
  flag.DownloadImgFromURL(details.countryFlag);
  username.Set(details.userName);
  country_name.Set(details.countryName);
  level.Set(details.level);
  total_earning.Set(details.totalEarning);
  current_gold.Set(details.gold);
  player_id.Set(details.playerId);
  league.Set(details.league);
  games_won.Set(details.gamesWon);
  win_rate.Set(details.winRate);
  twoplayer_win.Set(details.player2Win);
  fourplayer_win.Set(details.player4Win);
  private_table_win.Set(private_wins);
}

}  // namespace tavlora
