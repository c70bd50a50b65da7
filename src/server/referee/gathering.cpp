/*
 * Fills a table before its match. Review does the work: it settles arrivals, forgets leavers,
 * reassigns positions if anything changed, and then decides whether to start, give up or wait.
 * Deadline draws on the same time rules to say when Review is next due. AskToStart only leaves a
 * flag for the next Review to weigh. The time is always passed in, so no step here reads a clock.
 */
#include "server/referee/gathering.h"

#include <algorithm>
#include <map>

#include "core/constants.h"
#include "core/forms/league_table.h"
#include "server/referee/limits.h"

namespace tavlora::server::referee {
namespace {

bool AreFair(const Terms& terms, bool league) {
  if (!league) return terms.bet >= Constants::MinimumBetAmount;
  return forms::IsFairLeagueTable(terms.kind == TableKind::Private, terms.seats, terms.bet);
}

bool TeamHasRoom(Roster& roster, const std::string& share_code) {
  // The newcomer is counted in from the start. With X, X seated, a Y makes two teams and fits,
  // while a third X does not; with X, Z seated, a Y would be a third team. An empty code never
  // fits.
  std::map<std::string, int> team_sizes{{share_code, 1}};
  for (const Player& player : roster.With(Standing::Seated)) {
    ++team_sizes[player.Details().share_code];
  }
  return !share_code.empty() && team_sizes.size() <= 2 && team_sizes[share_code] <= 2;
}

}  // namespace

// The host is whoever has been seated longest. A league keeps its own time.
void Gathering::AskToStart(const Player& player) {
  const Roster::Selection seated = roster_.With(Standing::Seated);
  // Compares addresses, so `player` must be the roster's own entry and not a copy. During a
  // league's wait nobody is host, though at a full table anyone's request counts.
  const bool is_host = !seated.empty() && &player == &seated.front().get() && !EndOfLeagueWait();
  const int count = static_cast<int>(seated.size());
  // One seated and one arriving are company enough to record the request, but StartTime still
  // holds the match until the arrival is settled.
  const bool has_company = count + roster_.Count(Standing::Arriving) >= 2;
  if (count == terms_.seats || (is_host && has_company)) start_asked_ = true;
}

Gathering::Verdict Gathering::Review(Time now) {
  bool changed = false;
  // With |= every arrival is settled; a short-circuiting || would stop at the first change.
  for (Player& player : roster_.With(Standing::Arriving)) changed |= SettleArrival(player, now);
  if (roster_.Count(Standing::Out) > 0) {
    roster_.ForgetLeavers();
    // Any departure, even of an arrival just turned away, cancels the request to start.
    start_asked_ = false;
    changed = true;
  }
  // Must come before StartTime, which counts from the reseating: a public table that has just
  // filled up starts in this same review.
  if (changed) Reseat(now);
  if (const auto start = StartTime(); start && now >= *start) return Verdict::Start;
  ReportEmptySearch(now);
  return now >= ClosingTime() ? Verdict::GiveUp : Verdict::Wait;
}

Time Gathering::Deadline() {
  Time deadline = std::min(ClosingTime(), StartTime().value_or(Time::max()));
  if (searching_) deadline = std::min(deadline, opened_ + kSearchTime);
  for (const Player& player : roster_.With(Standing::Arriving)) {
    deadline = std::min(deadline, player.arrived + kArrivalTime);
  }
  return deadline;
}

// False while the player is still on the way.
bool Gathering::SettleArrival(Player& player, Time now) {
  const bool ready = player.listening && player.details;
  // Both the phone's scene and the seat details are needed. Whichever is late, the wait ends 30
  // seconds after arrival and the player is turned away.
  if (!ready && now < player.arrived + kArrivalTime) return false;
  const auto objection = ready ? Objection(*player.details) : "The table could not seat you";
  if (objection) {
    announcer_.TellNotice(player, *objection);
    announcer_.ShowOut(player);
  } else {
    player.standing = Standing::Seated;
  }
  return true;
}

// The first objection found is the one the player reads. It is asked while the player is still
// arriving, so TeamHasRoom does not count them twice.
std::optional<std::string> Gathering::Objection(const SeatDetails& details) {
  if (details.league_table && !details.listed_in_league) return forms::kNotInLeague;
  if (!AreFair(terms_, details.league_table)) return "This table is not open";
  if (details.gold < terms_.bet) return kTooLittleGold;
  if (terms_.kind == TableKind::Team && !TeamHasRoom(roster_, details.share_code)) {
    return "This table has no seat for your team";
  }
  return std::nullopt;
}

void Gathering::Reseat(Time now) {
  reseated_ = now;
  roster_.AssignPositions(terms_.kind == TableKind::Team);
  for (const Player& player : roster_.With(Standing::Seated)) announcer_.TellSeating(player);
}

void Gathering::ReportEmptySearch(Time now) {
  if (!searching_ || now < opened_ + kSearchTime) return;
  // Tells them once only. Clearing the flag also takes this moment out of Deadline, which would
  // otherwise stay in the past.
  searching_ = false;
  for (const Player& player : roster_.With(Standing::Seated)) {
    announcer_.TellNotice(player, "No player found yet. Keep waiting, or leave at no cost.");
  }
}

// When the match starts with those who are seated now, if it ever does.
std::optional<Time> Gathering::StartTime() {
  const int seated = roster_.Count(Standing::Seated);
  if (seated < 2 || roster_.Count(Standing::Arriving) > 0) return std::nullopt;
  const bool full = seated == terms_.seats;
  // Other tables start as soon as they are full, and never short of players. A private one starts
  // at once when asked, 5 seconds after the last reseating when full, and otherwise at the end of
  // the league's wait, if it has one.
  if (terms_.kind != TableKind::Private) return full ? std::optional(reseated_) : std::nullopt;
  if (start_asked_) return reseated_;
  return full ? reseated_ + kHostStartTime : EndOfLeagueWait();
}

// None at any other table.
std::optional<Time> Gathering::EndOfLeagueWait() {
  // The first seated player with a league table sets the wait for everyone.
  for (const Player& player : roster_.With(Standing::Seated)) {
    const SeatDetails& details = player.Details();
    if (!details.league_table) continue;
    return opened_ + std::chrono::minutes(details.league_wait_minutes);
  }
  return std::nullopt;
}

Time Gathering::ClosingTime() {
  const std::optional<Time> league = EndOfLeagueWait();
  // A league wait of 5 minutes closes the table 6 minutes after opening instead of 15. The extra
  // minute leaves room for a start that is due when the wait ends.
  return league ? *league + kSearchTime : opened_ + kGatheringTime;
}

}  // namespace tavlora::server::referee
