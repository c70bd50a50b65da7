/*
 * Holds the whole schema as a list of SQL steps and applies those that a file still lacks. The
 * tables keep some rules themselves: gold cannot fall below 0, and a second ledger entry with the
 * same key fails. Later steps also fill their new columns from older rows: for account 7,
 * referred_at comes from the ledger entry with the key referral:7:7, and started comes from the
 * oldest account. In a new file those updates find no rows.
 */
#include "server/backend/store/migrations.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace tavlora::server::backend {
namespace {

// Migration n takes a file from version n to n + 1. Add to the end; never edit one.
constexpr std::array kMigrations = {R"sql(
CREATE TABLE server (
  hash_key TEXT NOT NULL,
  runs     INTEGER NOT NULL
) STRICT;

CREATE TABLE accounts (
  id            INTEGER PRIMARY KEY CHECK (id <= 2147483647),
  identity_hash TEXT NOT NULL UNIQUE,
  social_id     TEXT NOT NULL,
  name          TEXT NOT NULL,
  avatar        TEXT NOT NULL,
  referral_code TEXT NOT NULL UNIQUE,
  created       INTEGER NOT NULL,
  country       TEXT NOT NULL DEFAULT '0',
  gold          INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),
  earned        INTEGER NOT NULL DEFAULT 0,
  played        INTEGER NOT NULL DEFAULT 0,
  won_two       INTEGER NOT NULL DEFAULT 0,
  won_four      INTEGER NOT NULL DEFAULT 0,
  won_private   INTEGER NOT NULL DEFAULT 0,
  referred_by   INTEGER REFERENCES accounts,
  password_hash TEXT NOT NULL DEFAULT '',
  device_hash   TEXT NOT NULL DEFAULT '',
  token_hash    TEXT UNIQUE
) STRICT;
CREATE INDEX accounts_by_earnings ON accounts (earned DESC, id);
CREATE INDEX social_accounts ON accounts (name) WHERE social_id != '';

CREATE TABLE matches (
  id       INTEGER PRIMARY KEY,
  run      INTEGER NOT NULL,
  table_id INTEGER NOT NULL,
  league   INTEGER NOT NULL DEFAULT 0,
  closed   INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX matches_by_table ON matches (run, table_id);
CREATE INDEX open_matches ON matches (id) WHERE NOT closed;

CREATE TABLE ledger (
  key      TEXT NOT NULL UNIQUE,
  account  INTEGER NOT NULL REFERENCES accounts,
  amount   INTEGER NOT NULL,
  reason   TEXT NOT NULL,
  match_id INTEGER REFERENCES matches,
  time     INTEGER NOT NULL
) STRICT;
CREATE INDEX ledger_by_match ON ledger (match_id) WHERE match_id IS NOT NULL;

CREATE TABLE withdrawals (
  id      INTEGER PRIMARY KEY,
  account INTEGER NOT NULL REFERENCES accounts,
  amount  INTEGER NOT NULL,
  email   TEXT NOT NULL,
  method  TEXT NOT NULL,
  time    INTEGER NOT NULL
) STRICT;

CREATE TABLE buddies (
  account INTEGER NOT NULL REFERENCES accounts,
  buddy   INTEGER NOT NULL REFERENCES accounts,
  PRIMARY KEY (account, buddy)
) STRICT, WITHOUT ROWID;

CREATE TABLE league_players (
  league  INTEGER NOT NULL,
  account INTEGER NOT NULL REFERENCES accounts,
  UNIQUE (league, account)
) STRICT;
)sql",
                                    R"sql(
-- When a code was redeemed, from the redeemer's own bonus.
ALTER TABLE accounts ADD COLUMN referred_at INTEGER;
UPDATE accounts SET referred_at =
  (SELECT time FROM ledger WHERE key = 'referral:' || accounts.id || ':' || accounts.id)
  WHERE referred_by IS NOT NULL;
CREATE INDEX referrals ON accounts (referred_by, referred_at) WHERE referred_by IS NOT NULL;
)sql",
                                    R"sql(
-- The first start, from which the first league counts; no account is older.
ALTER TABLE server ADD COLUMN started INTEGER NOT NULL DEFAULT 0;
UPDATE server SET started = coalesce((SELECT min(created) FROM accounts), 0);
-- Leagues go by what was earned in a while, not by all that was.
CREATE INDEX ledger_by_reason ON ledger (reason, time);
DROP INDEX accounts_by_earnings;
)sql"};

}  // namespace

// The version is SQLite's user_version, which is 0 in a new file. Such a file runs steps 0, 1 and
// 2 and ends at version 3; a file at version 2 runs only the last step. With up_to at 1, a new
// file stops after the first tables.
void Migrate(SQLite::Database& file, std::size_t up_to) {
  std::size_t version = file.execAndGet("PRAGMA user_version").getUInt();
  // There are three steps, so version 3 is up to date and 4 is unknown here. Going on would mean
  // working with tables whose shape this server does not know.
  if (version > kMigrations.size()) throw std::runtime_error("a newer server wrote the database");
  // A file that is already at or past up_to is left as it is; there is no way back to a lower
  // version.
  for (; version < std::min(up_to, kMigrations.size()); ++version) {
    // Each step has its own transaction, covering both the tables and the version. If a step
    // throws, it is rolled back whole while the steps before it stay, and the next start resumes
    // at the one that failed. Were the version written apart, a crash in between would run a step
    // twice, and its CREATE TABLE or ADD COLUMN would fail.
    SQLite::Transaction transaction(file);
    file.exec(kMigrations[version]);
    file.exec("PRAGMA user_version = " + std::to_string(version + 1));
    transaction.commit();
  }
}

}  // namespace tavlora::server::backend
