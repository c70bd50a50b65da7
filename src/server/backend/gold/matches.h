#pragma once

#include <optional>
#include <vector>

#include "server/backend/accounts.h"
#include "server/backend/gold/ledger.h"
#include "server/backend/leagues.h"

namespace tavlora::server::backend {

// The gold on the tables. A match begins with its first stake and is closed when the last of its
// pot has gone to winners or back to the players.
class Matches {
 public:
  // `run` tells this run's table ids from those of earlier ones.
  Matches(Database& database, Ledger& ledger, Accounts& accounts, Leagues& leagues,
          std::int64_t run)
      : database_(database), ledger_(ledger), accounts_(accounts), leagues_(leagues), run_(run) {}

  // For the referee: the whole table at once.
  std::vector<UserId> TakeStakes(const Table& table, Time now);
  std::vector<Payout> PayWinners(const Table& table, const std::vector<UserId>& winners, Time now);

  // For a phone: its own player only. A claim, once the room has closed, pays the side that won,
  // the claimer first and no more than it asks, and returns what the claimer was paid. A side
  // that no other player staked against gets its stakes back instead, and wins nothing.
  void TakeStake(const Table& table, const UserId& user, Time now);
  Gold Claim(const Table& table, const std::vector<UserId>& side, Gold asked, Time now);

  Gold Refund(const Table& table, Time now);
  // Of a match that has not begun.
  Gold RefundStake(const Table& table, const UserId& user, Time now);
  Gold RefundAll(Time now);

 private:
  struct Match {
    MatchId id = 0;
    bool closed = false;
  };

  std::optional<Match> Find(const Table& table);
  MatchId FindOrBegin(const Table& table, Time now);
  MatchId FindUnrefunded(const Table& table);
  bool HasStaked(MatchId match, const UserId& user);
  Gold Won(MatchId match, const UserId& user);
  void Book(const char* reason, MatchId match, const UserId& user, Gold amount, Time now);
  std::string Occasion(MatchId match, const UserId& user);
  bool PayClaim(MatchId match, const Table& table, std::vector<UserId> side, Gold asked, Time now);
  void Pay(MatchId match, const Table& table, const Payout& win, Time now);
  Gold Prize(MatchId match, const UserId& winner, Time now);
  Gold Close(MatchId match, Time now);

  Database& database_;
  Ledger& ledger_;
  Accounts& accounts_;
  Leagues& leagues_;
  std::int64_t run_;
};

}  // namespace tavlora::server::backend
