#pragma once

namespace SQLite {
class Database;
}

namespace tavlora::server::backend {

// Brings the tables up to date. Throws when a newer server wrote the file.
void Migrate(SQLite::Database& file);

}  // namespace tavlora::server::backend
