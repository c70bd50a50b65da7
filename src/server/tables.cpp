/*
 * Describes rooms to the backend as tables and builds the House, the set of callbacks through
 * which rooms check options, move stakes and get a referee. Each question to the backend carries a
 * copy of the table made when it is asked, because the room may have changed or ended by the time
 * of the answer. With dice, a room gets a referee that reaches the gold through a RoomTreasury.
 * Without dice, the House checks the league's players itself.
 */
#include "server/tables.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/constants.h"
#include "core/forms/bet.h"
#include "core/forms/league_table.h"
#include "core/records/room_properties.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"
#include "rules/board.h"
#include "server/guarded_referee.h"
#include "server/referee/referee.h"

namespace tavlora::server {
namespace {

using backend::Backend;
using backend::UserId;
using Clock = std::function<Time()>;

// Missing or unreadable terms become default ones, which then have to pass the same checks as any
// others.
ModelJson::RoomProperties TermsOf(const net::Properties& properties) {
  const auto terms =
      json::Read<ModelJson::RoomProperties>(properties.Get(Constants::ROOM_PROPERTIES));
  return terms ? *terms : ModelJson::RoomProperties();
}

// Here and in the checks below, nullopt means no objection, and a string is the reason for
// refusing.
std::optional<std::string> CheckLeagueTerms(const ModelJson::RoomProperties& terms,
                                            const net::RoomOptions& options, backend::Gold bet) {
  const bool private_table = terms.LobbyName == Constants::GAMETYPE_PRIVATE_TABLE;
  if (forms::IsFairLeagueTable(private_table, options.max_players, bet)) return std::nullopt;
  return "A league table has four seats and no bet";
}

// Every table is at a bet that a popup offers, however it is opened; a league's at none.
std::optional<std::string> CheckStake(const std::string& name,
                                      const ModelJson::RoomProperties& terms,
                                      const net::RoomOptions& options,
                                      const backend::Offer& offer) {
  const backend::Gold bet = forms::ReadBet(terms.BetAmount.str());
  // The league's table is known by its name alone, and its bet is not looked up among those on
  // offer.
  if (name == offer.league_table) return CheckLeagueTerms(terms, options, bet);
  return forms::CheckBet(bet, offer.bets);
}

// A random join trusts the lobby's name, so nobody may wait there with other rules or another bet.
bool BelongsIn(const std::string& lobby, const ModelJson::RoomProperties& terms) {
  const std::string& kind = terms.LobbyName;
  const std::string& mode = terms.GameMode;
  // A digit in the kind could imitate a lobby with a bet. The kind "Duel_Classic500" with a bet of
  // 5 would otherwise match the lobby "Duel_Classic500" and wait among tables at 500.
  if (!rules::VariantNamed(mode) || kind.find_first_of("0123456789") != kind.npos) return false;
  // The kind "Duel" with the mode "Classic" and a bet of 100 belongs in "Duel" or in
  // "Duel_Classic100".
  return lobby == kind || lobby == kind + "_" + mode + terms.BetAmount.str();
}

// The opener writes the options, but everybody's stake depends on the seat being kept.
std::optional<std::string> Objection(const std::string& lobby, const std::string& name,
                                     const net::RoomOptions& options, const backend::Offer& offer) {
  // The lobby and the time for which a seat is kept are checked first and share one general
  // answer; an objection to the stake has its own words.
  const ModelJson::RoomProperties terms = TermsOf(options.properties);
  if (!BelongsIn(lobby, terms) || options.player_ttl_ms != ModelJson::kSeatKeptMilliseconds) {
    return kCannotOpen;
  }
  return CheckStake(name, terms, options, offer);
}

// A challenge, a league and a team booking name a bet, and another player may have opened their
// room. The variant and the seats are the opener's to choose.
bool HasTheStakeOf(const Room& room, const net::RoomOptions& options) {
  const ModelJson::RoomProperties found = TermsOf(room.Info().properties);
  const ModelJson::RoomProperties meant = TermsOf(options.properties);
  return found.LobbyName == meant.LobbyName && found.BetAmount == meant.BetAmount;
}

// The referee's way to the gold. It reads the room when a question is asked, not when the backend
// works on it, and drops replies that come after its own end.
class RoomTreasury final : public referee::Treasury {
 public:
  RoomTreasury(const Room& room, BackendDesk& desk, Clock clock)
      : room_(room), desk_(desk), clock_(std::move(clock)) {}

  void DescribeSeat(const UserId& user, Reply<backend::SeatDetails> reply) override {
    Ask(std::move(reply), [user, table = TableOf(room_), now = clock_()](Backend& backend) {
      return backend.DescribeSeat(user, table, now);
    });
  }

  void TakeStakes(const std::vector<UserId>& players, Reply<std::vector<UserId>> reply) override {
    backend::Table table = TableOf(room_);
    // The stakes are taken from the players named by the caller, who replace those seated at the
    // moment.
    table.players = players;
    Ask(std::move(reply),
        [table, now = clock_()](Backend& backend) { return backend.TakeStakes(table, now); });
  }

  void PayWinners(const std::vector<UserId>& winners,
                  Reply<std::vector<backend::Payout>> reply) override {
    // Here the table keeps its seated players, and the winners go beside it.
    Ask(std::move(reply), [winners, table = TableOf(room_), now = clock_()](Backend& backend) {
      return backend.PayWinners(table, winners, now);
    });
  }

 private:
  // The reply may lead back into a referee that has gone together with this treasury. The weak
  // pointer tells, without keeping anything alive, and only the reply is dropped: what the backend
  // has done stays done.
  template <class T, class Question>
  void Ask(Reply<T> reply, Question question) {
    desk_.Ask(std::move(question),
              [alive = std::weak_ptr(alive_), reply](Result<T> result, Time now) {
                if (!alive.expired()) reply(std::move(result), now);
              });
  }

  const Room& room_;
  BackendDesk& desk_;
  const Clock clock_;
  // Nobody reads the value; what counts is that it ends with the treasury.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

// The players are not told of a failed refund; it goes to the log.
void ReportFailedRefund(const Result<backend::Gold>& refunded, Time) {
  if (!refunded) spdlog::error("A refund waits for the next start: {}", refunded.error());
}

void Refund(BackendDesk& desk, const backend::Table& table, Time now) {
  desk.Ask([table, now](Backend& backend) { return backend.Refund(table, now); },
           ReportFailedRefund);
}

// Ahead of the start a stake is the player's own, and nobody else can be paid out of it.
void RefundStake(BackendDesk& desk, const Room& room, const UserId& user, Time now) {
  // Once the room is closed to newcomers, a player who leaves gets nothing back here, and the
  // stake stays with the table.
  if (!room.Info().open) return;
  desk.Ask([table = TableOf(room), user,
            now](Backend& backend) { return backend.RefundStake(table, user, now); },
           ReportFailedRefund);
}

// Without a referee, nobody else keeps a league's table for its listed players.
void CheckLeaguePlayer(BackendDesk& desk, const ShowOut& show_out, const Room& room,
                       const UserId& user, Time now) {
  // The offer is read anew for each player, so the check follows the league of the moment.
  if (room.Info().name != desk.OfferAt(now).league_table) return;
  desk.Ask([table = TableOf(room), user,
            now](Backend& backend) { return backend.DescribeSeat(user, table, now); },
           [show_out, id = room.id(), user](const Result<backend::SeatDetails>& details, Time now) {
             // A question that fails counts like a player who is not listed. The answer names the
             // room by id, since the room may have ended by now.
             if (!details || !details->listed_in_league) {
               show_out(id, user, forms::kNotInLeague, now);
             }
           });
}

}  // namespace

// Leaves `gave_up` empty. The treasury and the refunds use this form; the overload with forfeits
// adds those who gave up.
backend::Table TableOf(const Room& room) {
  const net::RoomInfo& info = room.Info();
  const ModelJson::RoomProperties terms = TermsOf(info.properties);
  backend::Table table{.id = room.id(),
                       .name = info.name,
                       .kind = terms.LobbyName,
                       .bet = ParseDecimal<backend::Gold>(terms.BetAmount).value_or(0),
                       .refereed = info.refereed,
                       .open = info.open};
  for (const net::PlayerInfo& player : info.players) table.players.push_back(player.user_id);
  return table;
}

backend::Table TableOf(const Room& room, const Forfeits& forfeits) {
  backend::Table table = TableOf(room);
  table.gave_up = forfeits.Of(room);
  return table;
}

// The callbacks keep references to the desk and the forfeits, which must outlive the House, but
// own copies of the clock, the dice maker and `show_out`.
House MakeHouse(BackendDesk& desk, Forfeits& forfeits, std::function<referee::Dice()> make_dice,
                Clock clock, ShowOut show_out) {
  const auto objection = [&desk, clock](const std::string& lobby, const std::string& name,
                                        const net::RoomOptions& options) {
    // The offer is fetched at each opening, so new bets or a new league apply without building the
    // House again.
    return Objection(lobby, name, options, desk.OfferAt(clock()));
  };
  House house{
      .refuses = objection,
      .fits = HasTheStakeOf,
      .overheard = [&forfeits](const Room& room,
                               const net::EventView& event) { forfeits.Overhear(room, event); },
      .seat_freed = [&desk, clock](const Room& room,
                                   const UserId& user) { RefundStake(desk, room, user, clock()); },
      .room_ended =
          [&desk, &forfeits, clock](const Room& room) {
            // Asked at the end of every room, whether or not a match was played. The table is
            // copied here, while the room still exists.
            Refund(desk, TableOf(room), clock());
            forfeits.Forget(room);
          }};
  // No referee: make_plugin stays unset, and each player who sits down is checked instead.
  if (!make_dice) {
    house.seated = [&desk, show_out](const Room& room, const UserId& user, Time now) {
      CheckLeaguePlayer(desk, show_out, room, user, now);
    };
    return house;
  }
  // Replaces the plain check with one that first wants the referee among the options, so that
  // nobody opens a refereed room without asking for it.
  house.refuses = [objection](const std::string& lobby, const std::string& name,
                              const net::RoomOptions& options) -> std::optional<std::string> {
    if (!std::ranges::count(options.plugins, referee::kPluginName)) return kCannotOpen;
    return objection(lobby, name, options);
  };
  // Runs once for each room that asks for a plugin, and each referee made gets dice of its own.
  // The inner lambda borrows `room` and `now` by reference, so it is good only during this call.
  house.make_plugin = [&desk, make_dice, clock](Room& room, Time now) {
    return MakeGuarded(room, std::make_unique<RoomTreasury>(room, desk, clock),
                       [&](std::unique_ptr<referee::Treasury> treasury) {
                         return referee::MakeReferee(room, std::move(treasury), make_dice(), now);
                       });
  };
  return house;
}

}  // namespace tavlora::server
