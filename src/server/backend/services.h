/*
 * Holds the parts of the backend and passes them to each other by reference. Members are built
 * from top to bottom and destroyed from bottom to top, so each must stay below those it uses. A
 * Services has to stay where it was built, as its parts refer to their neighbours.
 */
#pragma once

#include "server/backend/accounts.h"
#include "server/backend/backend.h"
#include "server/backend/config.h"
#include "server/backend/credentials.h"
#include "server/backend/friends.h"
#include "server/backend/gold/ledger.h"
#include "server/backend/gold/matches.h"
#include "server/backend/leagues.h"
#include "server/backend/new_accounts.h"
#include "server/backend/pictures.h"
#include "server/backend/store/database.h"
#include "server/backend/store/folder_lock.h"
#include "server/backend/team_bookings.h"

namespace tavlora::server::backend {

// What the backend is made of, wired together.
struct Services {
  explicit Services(const Options& options);

  const bool loopback;
  ConfigFile config;
  // Above the database, so that a second server fails here before it opens or migrates the file.
  FolderLock lock;
  Database database;
  const KeyedHash hash;
  const Pictures pictures;
  Accounts accounts{database};
  Credentials credentials{database, hash};
  Ledger ledger{database};
  Leagues leagues{database, ledger, config, hash};
  // Built in the constructor, because it also needs the number of this run.
  Matches matches;
  Friends friends{database};
  TeamBookings team_bookings;
  NewAccounts new_accounts;
};

}  // namespace tavlora::server::backend
