/*
 * Connects the backend's services to the rest of the server. Backend owns the Services; Http and
 * Rpc hand them to the routes in a fresh Call, and most other methods run one service call through
 * Guarded, so that a failure comes back as a value. OfferAt is different: it reads the
 * configuration and the leagues directly and has no place for an error.
 */
#include "server/backend/backend.h"

#include <spdlog/spdlog.h>

#include "server/backend/api/routes.h"
#include "server/backend/guarded.h"
#include "server/backend/services.h"

namespace tavlora::server::backend {
namespace {

SeatDetails Describe(Services& services, const UserId& user, const Table& table, Time now) {
  const Account account = services.accounts.Get(user);
  const auto country = services.pictures.CountryOf(account);
  const std::optional<LeagueId> league = services.leagues.AtTable(table.name, now);
  // IsListed is asked only when there is a league, since *league needs a value. At any other table
  // both league flags are false, while the wait minutes still come from the configuration.
  return {.name = account.name,
          .photo = Pictures::AvatarAddress(account.avatar),
          .country_name = country.CountryName,
          .country_flag = country.CountryFlag,
          .gold = account.gold,
          .share_code = services.team_bookings.ShareCode(user, table.name),
          .league_table = league.has_value(),
          .listed_in_league = league && services.leagues.IsListed(*league, user),
          .league_wait_minutes = services.config.Current().league.waitMinutes};
}

Audit AuditOrFault(Database& database) {
  const Result<Audit> audit = Guarded(database, [&] { return AddUp(database); });
  // A failed read becomes a fault in the audit itself, so callers have one kind of result to look
  // at.
  return audit ? *audit : Audit{.faults = {"the ledger cannot be read"}};
}

}  // namespace

Result<std::unique_ptr<Backend>> Backend::Open(const Options& options, Time now) {
  // Services is built inside the try block, so an exception from its constructor also becomes an
  // Error.
  try {
    auto services = std::make_unique<Services>(options);
    // Runs before a Backend exists, so stakes left over from an earlier run are returned before
    // any request can be answered. Both steps share one Atomically call.
    const Gold refunded = services->database.Atomically([&] {
      services->leagues.NoteStart(now);
      return services->matches.RefundAll(now);
    });
    if (refunded > 0) spdlog::info("refunded {} gold of unfinished matches", refunded);
    return std::make_unique<Backend>(std::move(services));
  } catch (const std::exception& failure) {
    return Error{failure.what()};
  }
}

Backend::Backend(std::unique_ptr<Services> services) : services_(std::move(services)) {}

// Defined here, where Services is a complete type, as the unique_ptr needs that to destroy it.
Backend::~Backend() = default;

HttpReply Backend::Http(const HttpRequest& request, const Caller& caller, Time now) {
  // The Call starts without fields or effects, so nothing carries over from one request to the
  // next.
  return AnswerHttp(request, {.services = *services_, .caller = caller, .now = now});
}

RpcReply Backend::Rpc(std::string_view method, std::string_view envelope, const Caller& caller,
                      Time now) {
  return AnswerRpc(method, envelope, {.services = *services_, .caller = caller, .now = now});
}

std::optional<UserId> Backend::Authenticate(std::string_view token) {
  const auto holder =
      Guarded(services_->database, [&] { return services_->credentials.Holder(token); });
  // A lookup that fails and a token that nobody holds look the same to the caller: no user.
  return holder ? *holder : std::nullopt;
}

Result<SeatDetails> Backend::DescribeSeat(const UserId& user, const Table& table, Time now) {
  return Guarded(services_->database, [&] { return Describe(*services_, user, table, now); });
}

Result<std::vector<UserId>> Backend::TakeStakes(const Table& table, Time now) {
  // Handles the whole table in one guarded call, whereas GameBetDeduct takes the stake of a single
  // caller.
  return Guarded(services_->database, [&] { return services_->matches.TakeStakes(table, now); });
}

Result<std::vector<Payout>> Backend::PayWinners(const Table& table,
                                                const std::vector<UserId>& winners, Time now) {
  return Guarded(services_->database,
                 [&] { return services_->matches.PayWinners(table, winners, now); });
}

Result<Gold> Backend::Refund(const Table& table, Time now) {
  return Guarded(services_->database, [&] { return services_->matches.Refund(table, now); });
}

Result<Gold> Backend::RefundStake(const Table& table, const UserId& user, Time now) {
  return Guarded(services_->database,
                 [&] { return services_->matches.RefundStake(table, user, now); });
}

Audit Backend::AuditLedger() { return AuditOrFault(services_->database); }

Offer Backend::OfferAt(Time now) {
  return {services_->config.Current().bets, services_->leagues.LatestTable(now)};
}

Audit AuditLedger(const std::filesystem::path& data_folder) {
  try {
    // Opens the data folder for reading and without a Backend, so the refunds that Backend::Open
    // makes do not run. A folder that cannot be opened is reported as a fault.
    Database database(data_folder, Database::Access::kRead);
    return AuditOrFault(database);
  } catch (const std::exception& failure) {
    return {.faults = {failure.what()}};
  }
}

}  // namespace tavlora::server::backend
