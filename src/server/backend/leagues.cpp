/*
 * Works out league starts from the schedule, fixes who may play in each, and pays its prize once.
 * A league is identified by its start in Unix seconds, so its id, table code and waiting time all
 * follow from the clock and the config. The player list is a forecast until the start; the first
 * call that needs it afterwards stores it, and from then on the stored list holds.
 */
#include "server/backend/leagues.h"

#include <algorithm>

#include "platform/json/date_time.h"

namespace tavlora::server::backend {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr int kListed = 4;

LeagueId FirstStart(const LeagueConfig& schedule) {
  // Can be dereferenced because the config is refused unless this text parses.
  return ParseDateTime(schedule.first)->time_since_epoch().count();
}

// The last start that is not after `now`; the first of all while none has come.
LeagueId LatestStart(const LeagueConfig& schedule, Time now) {
  const LeagueId first = FirstStart(schedule);
  const std::int64_t since = std::max<std::int64_t>(UnixTime(now) - first, 0);
  // With a daily league first held at 18:00, 20:30 on the next day is 95400 seconds later. The
  // remainder by 86400 is 9000, and taking it off gives 18:00 of that day.
  return first + since - since % (schedule.everyMinutes * kMinute);
}

}  // namespace

void Leagues::NoteStart(Time now) {
  // Written only while it is 0, so later calls keep the first time. The first league counts
  // earnings from it.
  database_.Run("UPDATE server SET started = ? WHERE started = 0", UnixTime(now));
}

League Leagues::Current(Time now) {
  CloseEntries(now);
  const LeagueConfig schedule = config_.Current().league;
  LeagueId league = LatestStart(schedule, now);
  const bool gathering = IsGathering(league, schedule, now);
  // Once the wait is over or the prize is won, the next league is shown. A first league still to
  // come is already ahead of now and must not be moved on.
  if (!gathering && league <= UnixTime(now)) league += schedule.everyMinutes * kMinute;
  return {.start = FromUnixTime(league),
          .table_code = TableCode(league),
          .prize = schedule.prize,
          .wait_minutes = schedule.waitMinutes,
          .players = gathering ? Listed(league) : HighestEarners(league, schedule)};
}

std::optional<LeagueId> Leagues::AtTable(const std::string& name, Time now) {
  const std::optional<LeagueId> league = Started(now);
  if (!league || name != TableCode(*league)) return std::nullopt;
  // Stores the list if no earlier call did so, since the prize is later judged by it.
  List(*league);
  return league;
}

bool Leagues::IsListed(LeagueId league, const UserId& user) {
  return std::ranges::count(Listed(league), user) > 0;
}

void Leagues::CloseEntries(Time now) {
  const LeagueConfig schedule = config_.Current().league;
  const LeagueId league = LatestStart(schedule, now);
  if (IsGathering(league, schedule, now)) List(league);
}

Gold Leagues::AwardPrize(LeagueId league, MatchId match, const UserId& winner, Time now) {
  const auto listed = [&](const UserId& user) { return IsListed(league, user); };
  // At least two listed players must have staked, so beating only outsiders earns no prize.
  if (!listed(winner) || std::ranges::count_if(ledger_.Stakers(match), listed) < 2) return 0;
  const Gold prize = config_.Current().league.prize;
  // The league alone is the occasion, so one prize is paid for it. If two winners share a match,
  // the first one booked gets it and the other gets 0.
  return ledger_.Book({reason::kPrize, std::to_string(league), winner, prize, match}, now) ? prize
                                                                                           : 0;
}

std::string Leagues::LatestTable(Time now) const {
  const std::optional<LeagueId> league = Started(now);
  return league ? TableCode(*league) : "";
}

std::optional<LeagueId> Leagues::Started(Time now) const {
  const LeagueId league = LatestStart(config_.Current().league, now);
  return league > UnixTime(now) ? std::nullopt : std::optional(league);
}

bool Leagues::IsGathering(LeagueId league, const LeagueConfig& schedule, Time now) {
  const std::int64_t since = UnixTime(now) - league;
  // With a wait of 5 minutes this holds from second 0 to second 299, and ends sooner when the
  // prize has been booked.
  return since >= 0 && since < schedule.waitMinutes * kMinute &&
         !ledger_.Has(reason::kPrize, std::to_string(league));
}

// Only the listed players are told it. A private table's code never holds a 9.
std::string Leagues::TableCode(LeagueId league) const {
  const std::string hash = hash_("league:" + std::to_string(league));
  // Eight hex digits fit even an unsigned long of 32 bits. The result lies between 9000000 and
  // 9999999, and is worked out afresh each time instead of being stored.
  return std::to_string(9'000'000 + std::stoul(hash.substr(0, 8), nullptr, 16) % 1'000'000);
}

// Those who earned nothing fill the list in the order in which they came.
std::vector<UserId> Leagues::HighestEarners(LeagueId league, const LeagueConfig& schedule) {
  // Earnings count from one period before the start. The first league has no period before it and
  // goes back to the noted start of the server.
  const std::int64_t since = league > FirstStart(schedule)
                                 ? league - schedule.everyMinutes * kMinute
                                 : database_.Number("SELECT started FROM server");
  // A win booked in the very second of the start counts towards the next league. Equal sums are
  // ordered by account, so the result does not vary between calls.
  std::vector<UserId> earners = database_.Texts(
      "SELECT account FROM ledger WHERE reason IN (?, ?) AND time >= ? AND time < ? "
      "GROUP BY account HAVING sum(amount) > 0 ORDER BY sum(amount) DESC, account LIMIT ?",
      reason::kWin, reason::kPrize, since, league, kListed);
  // At most four of these eight can be on the list already, so enough remain to fill it if there
  // are that many accounts.
  for (const UserId& user :
       database_.Texts("SELECT id FROM accounts ORDER BY id LIMIT ?", 2 * kListed)) {
    if (std::ssize(earners) < kListed && std::ranges::count(earners, user) == 0) {
      earners.push_back(user);
    }
  }
  return earners;
}

std::vector<UserId> Leagues::Listed(LeagueId league) {
  return database_.Texts("SELECT account FROM league_players WHERE league = ? ORDER BY rowid",
                         league);
}

void Leagues::List(LeagueId league) {
  // A stored list is never replaced, so later changes to the config do not alter who plays.
  if (!Listed(league).empty()) return;
  for (const UserId& user : HighestEarners(league, config_.Current().league)) {
    database_.Run("INSERT INTO league_players VALUES (?, ?)", league, user);
  }
}

}  // namespace tavlora::server::backend
