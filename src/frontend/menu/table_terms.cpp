#include "frontend/menu/table_terms.h"

#include "core/constants.h"
#include "core/records/room_properties.h"
#include "core/utility.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"
#include "rules/board.h"

namespace tavlora {

std::optional<TableTerms> TermsIn(const net::Properties& room_properties) {
  const auto table =
      json::Read<ModelJson::RoomProperties>(room_properties.Get(Constants::ROOM_PROPERTIES));
  const auto bet = table ? ParseDecimal(table->BetAmount) : std::nullopt;
  if (!bet || *bet < 0 || !rules::VariantNamed(table->GameMode.str())) return std::nullopt;
  return TableTerms{table->LobbyName, table->GameMode, *bet};
}

void AdoptTermsOf(const net::RoomInfo& room) {
  Constants::GamePlay = Constants::GamePlay_MultiPlayer;
  Utility::NumberOfPlayersPlaying = room.max_players;
  const auto terms = TermsIn(room.properties);
  Constants::IsTeamUpEnabled = terms && terms->game_type == Constants::GAMETYPE_TEAM_UP;
  if (!terms) return;
  Constants::GameMode = terms->game_mode;
  Constants::UserBetAmount = terms->bet;
}

}  // namespace tavlora
