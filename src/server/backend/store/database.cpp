/*
 * Opens the SQLite file, brings its tables up to date when it may write, and keeps the prepared
 * statements for reuse.
 */
#include "server/backend/store/database.h"

#include "server/backend/store/migrations.h"

namespace tavlora::server::backend {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int OpenFlags(Database::Access access) {
  return access == Database::Access::kRead ? SQLite::OPEN_READONLY
                                           : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
}

}  // namespace

Database::Database(const std::filesystem::path& folder, Access access)
    : file_(folder.empty() ? ":memory:" : (folder / "tavlora.db").string(), OpenFlags(access),
            kBusyTimeoutMs) {
  // The journal mode and the migrations below write to the file, which a reader cannot do.
  if (access == Access::kRead) return;
  // FULL: a payment that was announced survives a power cut too.
  file_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  Migrate(file_);
}

Database::Row& Database::Prepared(Sql sql) {
  // The key is the address of the literal, not its text. References into the map survive later
  // insertions.
  Row& statement = statements_.try_emplace(sql.text(), file_, sql.text()).first->second;
  // A statement left halfway, as when a reader threw, must be reset before it takes new
  // parameters.
  statement.tryReset();
  return statement;
}

}  // namespace tavlora::server::backend
