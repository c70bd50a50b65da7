#pragma once

#include <cstddef>
#include <limits>

namespace SQLite {
class Database;
}

namespace tavlora::server::backend {

// Brings the tables up to date, or, to make a file as an older server left it, up to `version`.
// Throws when a newer server wrote the file.
void Migrate(SQLite::Database& file, std::size_t version = std::numeric_limits<std::size_t>::max());

}  // namespace tavlora::server::backend
