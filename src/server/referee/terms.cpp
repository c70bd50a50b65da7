/*
 * Turns room properties into the terms of a table, all or nothing: one unfit part and no terms are
 * returned.
 */
#include "server/referee/terms.h"

#include "core/constants.h"
#include "core/forms/bet.h"
#include "core/records/room_properties.h"
#include "platform/json/json.h"

namespace tavlora::server::referee {
namespace {

// Lobby and seat count must agree. The one-on-one lobby with 2 seats is a Random table, but with 4
// seats it matches no line and gives nothing.
std::optional<TableKind> KindOf(std::string_view lobby, int seats) {
  if (lobby == Constants::GAMETYPE_1_ON_1 && seats == 2) return TableKind::Random;
  if (lobby == Constants::GAMETYPE_4_PLAYER && seats == rules::kSeats) return TableKind::Random;
  if (lobby == Constants::GAMETYPE_TEAM_UP && rules::AllowsTeams(seats)) return TableKind::Team;
  if (lobby == Constants::GAMETYPE_PRIVATE_TABLE && rules::IsPlayerCount(seats)) {
    return TableKind::Private;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Terms> ReadTerms(const net::RoomInfo& room) {
  const auto table =
      json::Read<ModelJson::RoomProperties>(room.properties.Get(Constants::ROOM_PROPERTIES));
  if (!table) return std::nullopt;
  const std::optional<TableKind> kind = KindOf(table->LobbyName, room.max_players);
  const std::optional<rules::Variant> variant = rules::VariantNamed(table->GameMode.str());
  const std::int64_t bet = forms::ReadBet(table->BetAmount.str());
  // A bet of 0 passes and -1 does not. The range is checked on the 64-bit value, before it is
  // narrowed to int.
  if (!kind || !variant || bet < 0 || bet > forms::kHighestBet) return std::nullopt;
  return Terms{*kind, *variant, room.max_players, static_cast<int>(bet)};
}

}  // namespace tavlora::server::referee
