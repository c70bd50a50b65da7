/*
 * Serves what a player needs before and around a match: the name of the present table, a room for
 * a team-up pair, and the league list. Live facts such as the caller's table and the running team
 * tables come with the call, while bookings and leagues come from their services. A pair meets
 * through a share code: one player opens a booking and gets the code, and the other joins with it.
 */
#include "core/constants/names.h"
#include "core/forms/bet.h"
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "rules/board.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {
namespace {

using constants::Names;

Booking OpenPair(const Call& call, const Account& me) {
  const std::string& variant = call.Field("gameVariation");
  const Gold bet = forms::ReadBet(call.Field("bet"));
  // Every check stands before Open, so a refused request books nothing.
  Require(call.Field("playerAction") == "play", "Invalid playerAction");
  Require(rules::VariantNamed(variant).has_value(), "Invalid gameVariation");
  Require(forms::CheckBet(bet, call.services.config.Current().bets));
  // A bet equal to the player's whole gold passes. The gold is only compared here; this function
  // books no stake in the ledger.
  Require(bet <= me.gold, "Please Buy Gold");
  return call.services.team_bookings.Open(me.id, variant, bet, call.caller.live.team_tables,
                                          call.now);
}

}  // namespace

json::Any GetRoomName(Call& call) {
  const std::optional<Table>& table = call.caller.live.table;
  // A player without a table gets an empty name, not a refusal.
  return json::ToAny(ModelSocialProfile::PresentRoomName{call.Me().id, table ? table->name : ""});
}

json::Any TeamUpRoom(Call& call) {
  const Account me = call.Me();
  TeamBookings& bookings = call.services.team_bookings;
  // Runs before both branches, so that Join and Open work on bookings already pruned against the
  // live team tables.
  bookings.Prune(call.caller.live.team_tables, call.now);
  // Anything but "join" goes to OpenPair, which accepts "play" and refuses the rest.
  const bool joins = call.Field("playerAction") == "join";
  const Booking booking =
      joins ? bookings.Join(me.id, me.gold, call.Field("shareCode"), call.now) : OpenPair(call, me);
  // IsUsed tells the pair apart: "False" for the player who opens and "True" for the one who
  // joins. The capitals differ from the lower-case flags in the login profile.
  return json::ToAny(ModelJson::TeamUpData{.Lobby = Names::GAMETYPE_TEAM_UP,
                                           .GameVariation = booking.variant,
                                           .Bet = std::to_string(booking.bet),
                                           .UserId = me.id,
                                           .ShareCode = booking.share_code,
                                           .RoomName = booking.room,
                                           .IsUsed = joins ? "True" : "False"});
}

json::Any LeaguePlayers(Call& call) {
  const UserId me = call.Me().id;
  const League league = call.services.leagues.Current(call.now);
  // Decides whether this caller sees the table code. Others get the same rows with an empty
  // roomName.
  const bool listed = std::ranges::count(league.players, me) > 0;
  std::vector<ModelJson::LeaguePlayersListData> rows;
  for (const UserId& user : league.players) {
    const Account player = call.services.accounts.Get(user);
    const auto country = call.services.pictures.CountryOf(player);
    // The league's own data is repeated in each row, so a league without players gives an empty
    // list and no dates or prize. currentDate is the server's clock in the same format as
    // leagueDate, so the two can be compared.
    rows.push_back({.userId = user,
                    .userName = player.name,
                    .photo = Pictures::AvatarAddress(player.avatar),
                    .countryName = country.CountryName,
                    .countryFlag = country.CountryFlag,
                    .currentDate = FormatDateTime(ToSeconds(call.now)),
                    .leagueDate = FormatDateTime(league.start),
                    .roomName = listed ? league.table_code : "",
                    .goldPrize = std::to_string(league.prize),
                    .waitMinute = league.wait_minutes});
  }
  return json::ToAny(rows);
}

}  // namespace tavlora::server::backend::api
