#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace tavlora::server::backend {

// The SQLite file. A statement is a string literal, so outside input can only be a parameter; it
// is prepared once.
class Database {
 public:
  class Sql {
   public:
    consteval Sql(const char* text) : text_(text) {}
    const char* text() const { return text_; }

   private:
    const char* text_;
  };
  using Row = SQLite::Statement;
  enum class Access { kRead, kWrite };

  // In memory when there is no folder.
  Database(const std::filesystem::path& folder, Access access);

  // Returns the number of rows changed.
  int Run(Sql sql, const auto&... parameters) { return Bound(sql, parameters...).exec(); }

  template <class Read>
  auto Rows(Read read, Sql sql, const auto&... parameters) {
    std::vector<std::invoke_result_t<Read, Row&>> rows;
    for (Row& row = Bound(sql, parameters...); row.executeStep();) rows.push_back(read(row));
    return rows;
  }

  std::vector<std::string> Texts(Sql sql, const auto&... parameters) {
    return Rows([](Row& row) { return row.getColumn(0).getString(); }, sql, parameters...);
  }

  std::optional<std::string> Text(Sql sql, const auto&... parameters) {
    const auto texts = Texts(sql, parameters...);
    return texts.empty() ? std::nullopt : std::optional(texts.front());
  }

  // 0 when there is no row, or it holds NULL.
  std::int64_t Number(Sql sql, const auto&... parameters) {
    const auto numbers =
        Rows([](Row& row) { return row.getColumn(0).getInt64(); }, sql, parameters...);
    return numbers.empty() ? 0 : numbers.front();
  }

  // Keeps all that `work` changes, or nothing if it throws.
  auto Atomically(auto work) {
    SQLite::Transaction transaction(file_);
    auto result = work();
    transaction.commit();
    return result;
  }

 private:
  Row& Prepared(Sql sql);

  Row& Bound(Sql sql, const auto&... parameters) {
    Row& statement = Prepared(sql);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, parameters), ...);
    return statement;
  }

  SQLite::Database file_;
  std::unordered_map<const char*, SQLite::Statement> statements_;
};

}  // namespace tavlora::server::backend
