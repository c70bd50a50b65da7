/*
 * Builds the services in the order in which the header declares them. HashKey must run before
 * CountRun, because it inserts the server row that CountRun updates.
 */
#include "server/backend/services.h"

namespace tavlora::server::backend {
namespace {

// The key is made once and then kept, since hashes made with another key would no longer match.
std::string HashKey(Database& database) {
  if (const auto key = database.Text("SELECT hash_key FROM server")) return *key;
  return *database.Text("INSERT INTO server (hash_key, runs) VALUES (?, 0) RETURNING hash_key",
                        RandomToken());
}

// The first run of a new file is 1.
std::int64_t CountRun(Database& database) {
  return database.Number("UPDATE server SET runs = runs + 1 RETURNING runs");
}

}  // namespace

Services::Services(const Options& options)
    : loopback(options.loopback),
      config(options.config_file),
      lock(options.data_folder),
      database(options.data_folder, Database::Access::kWrite),
      hash(HashKey(database)),
      pictures(options.assets_folder),
      matches(database, ledger, accounts, leagues, CountRun(database)) {}

}  // namespace tavlora::server::backend
