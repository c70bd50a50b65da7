#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/record.h"

class QTimer;

namespace tavlora {

struct StoredValues {
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, int, std::less<>> integers;
};
BOOST_DESCRIBE_STRUCT(StoredValues, (), (texts, integers))

// The texts and integers that outlive a run. Reads come from memory; changes reach the file
// shortly after, and when the store closes. The static calls go to the store that is open.
class SettingsStore {
 public:
  // A file that cannot be read is set aside, and the store starts empty.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();

  static bool Has(std::string_view key);
  static bool HoldsInt(std::string_view key) { return Open().values_.integers.contains(key); }
  // Empty, or 0, for a key that holds nothing of that kind.
  static std::string GetString(std::string_view key);
  static int GetInt(std::string_view key);
  static void SetString(std::string_view key, std::string_view text);
  static void SetInt(std::string_view key, int number);
  static void Delete(std::string_view key);
  static void DeleteAll();
  // For when the process may not live much longer.
  static void Save();

 private:
  static SettingsStore& Open();
  void Load();
  void SaveSoon();

  static inline SettingsStore* open_ = nullptr;

  std::filesystem::path file_;
  StoredValues values_;
  bool unsaved_ = false;
  std::unique_ptr<QTimer> save_timer_;
};

}  // namespace tavlora
