#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/backend/config.h"
#include "server/backend/gold/ledger.h"
#include "server/backend/secrets.h"

namespace tavlora::server::backend {

// A league is known by its start, in Unix time.
using LeagueId = std::int64_t;

struct League {
  std::chrono::sys_seconds start;
  std::string table_code;
  Gold prize = 0;
  std::int16_t wait_minutes = 0;
  std::vector<UserId> players;
};

// The scheduled tables of the four who earned most since the league before (the first league: since
// the server's first start). Until a league starts its list follows the earnings; from then on it
// stands. A prize counts towards the league after the one that paid it.
class Leagues {
 public:
  Leagues(Database& database, Ledger& ledger, ConfigFile& config, const KeyedHash& hash)
      : database_(database), ledger_(ledger), config_(config), hash_(hash) {}

  // Once at each start: the first is kept.
  void NoteStart(Time now);
  // The league whose players are gathering, or else the next one.
  League Current(Time now);
  // The league that is played at a table of this name.
  std::optional<LeagueId> AtTable(const std::string& name, Time now);
  bool IsListed(LeagueId league, const UserId& user);
  // The code of the table of the league that started last; empty before the first. It reads only
  // the config, so it may be called on any thread.
  std::string LatestTable(Time now) const;

  // Fixes the list of a league that has started. Due before anybody's earnings change.
  void CloseEntries(Time now);
  // Once, to a listed winner who had a listed opponent. Returns what was paid.
  Gold AwardPrize(LeagueId league, MatchId match, const UserId& winner, Time now);

 private:
  // The league that started last, unless its start is still to come.
  std::optional<LeagueId> Started(Time now) const;
  bool IsGathering(LeagueId league, const LeagueConfig& schedule, Time now);
  std::string TableCode(LeagueId league) const;
  std::vector<UserId> HighestEarners(LeagueId league, const LeagueConfig& schedule);
  std::vector<UserId> Listed(LeagueId league);
  void List(LeagueId league);

  Database& database_;
  Ledger& ledger_;
  ConfigFile& config_;
  const KeyedHash& hash_;
};

}  // namespace tavlora::server::backend
