/*
 * Binds the widgets of a statistics card once, on construction, and then refills them for any
 * player through Show. The holder must already contain all the named widgets.
 */
#pragma once

#include <string>

#include "core/records/friends.h"
#include "frontend/shared/web_picture.h"

namespace tavlora {

// Fills the StatisticsCard widget inside an object.
class StatisticsCard {
 public:
  explicit StatisticsCard(Object holder) : holder_(std::move(holder)) {}

  // The server tells a player's wins at private tables only to that player.
  void Show(const ModelJson::PlayerDetailsGamePlay& details, const Picture& picture,
            const std::string& private_wins = "–");

 private:
  // Has to stay the first member: members are initialised in the order of their declaration, and
  // all the lookups below go through it.
  const Object holder_;
  const ui::Image PlayerProfilePicture = holder_.Find("PlayerProfilePicture");
  // A reference to the component on the flag object, not a copy; it also keeps a card from being
  // assigned to another.
  WebPicture& flag = WebPicture::On(holder_.Find("flag"));
  const ui::Text username = holder_.Find("username");
  const ui::Text country_name = holder_.Find("country_name");
  const ui::Text level = holder_.Find("level");
  const ui::Text total_earning = holder_.Find("total_earning");
  const ui::Text current_gold = holder_.Find("current_gold");
  const ui::Text player_id = holder_.Find("player_id");
  const ui::Text league = holder_.Find("league");
  const ui::Text games_won = holder_.Find("games_won");
  const ui::Text win_rate = holder_.Find("win_rate");
  const ui::Text twoplayer_win = holder_.Find("twoplayer_win");
  const ui::Text fourplayer_win = holder_.Find("fourplayer_win");
  const ui::Text private_table_win = holder_.Find("private_table_win");
};

}  // namespace tavlora
