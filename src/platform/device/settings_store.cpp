/*
 * Keeps texts and integers in two maps in memory and writes both to one JSON file. The constructor
 * loads that file and makes the store the open one, which the static calls reach through Open. A
 * change marks the store as unsaved and starts a timer; Save writes only while that mark is set.
 */
#include "platform/device/settings_store.h"

#include <QTimer>
#include <stdexcept>

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

// A turn changes several keys; one write serves them all.
constexpr int kSaveDelayMilliseconds = 500;

template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view key) {
  const auto entry = map.find(key);
  return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

template <class Map, class Value>
bool Holds(const Map& map, std::string_view key, const Value& value) {
  const auto entry = map.find(key);
  return entry != map.end() && entry->second == value;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file)
    : file_(std::move(file)), save_timer_(std::make_unique<QTimer>()) {
  save_timer_->setSingleShot(true);
  save_timer_->callOnTimeout(&SettingsStore::Save);
  Load();
  open_ = this;
}

SettingsStore::~SettingsStore() {
  // Save goes through Open, which throws without an open store, so the pointer is cleared only
  // afterwards.
  Save();
  open_ = nullptr;
}

SettingsStore& SettingsStore::Open() {
  if (!open_) throw std::logic_error("no settings store is open");
  return *open_;
}

void SettingsStore::Load() {
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  if (auto values = json::Read<StoredValues>(ReadFile(file_).value_or(""))) {
    values_ = std::move(*values);
    return;
  }
  // Moved aside because the next save replaces the file at the original path and would wipe out
  // what is left of it.
  const std::string aside = file_.string() + ".damaged";
  Log::Warning("the settings could not be read and were moved to " + aside);
  std::filesystem::rename(file_, aside, ignored);
}

bool SettingsStore::Has(std::string_view key) {
  return Open().values_.texts.contains(key) || HoldsInt(key);
}

std::string SettingsStore::GetString(std::string_view key) {
  return Lookup(Open().values_.texts, key);
}

int SettingsStore::GetInt(std::string_view key) { return Lookup(Open().values_.integers, key); }

void SettingsStore::SetString(std::string_view key, std::string_view text) {
  if (Holds(Open().values_.texts, key, text)) return;
  // Clears the key from both kinds, so that a key set to 5 and then to a text no longer answers
  // HoldsInt.
  Delete(key);
  Open().values_.texts.emplace(key, text);
  Open().SaveSoon();
}

void SettingsStore::SetInt(std::string_view key, int number) {
  if (Holds(Open().values_.integers, key, number)) return;
  Delete(key);
  Open().values_.integers.emplace(key, number);
  Open().SaveSoon();
}

void SettingsStore::Delete(std::string_view key) {
  // Unlike the lookups by find, erase is given a real string here. The second erase runs only if
  // the first found nothing, which is enough because the setters leave a key in one map.
  const std::string name(key);
  if (Open().values_.texts.erase(name) || Open().values_.integers.erase(name)) Open().SaveSoon();
}

void SettingsStore::DeleteAll() {
  Open().values_ = {};
  Open().SaveSoon();
}

void SettingsStore::SaveSoon() {
  unsaved_ = true;
  // A running timer is not restarted, so steady changes cannot put off the write: changes at 0 and
  // 400 ms are both written at about 500 ms.
  if (!save_timer_->isActive()) save_timer_->start(kSaveDelayMilliseconds);
}

void SettingsStore::Save() {
  SettingsStore& store = Open();
  if (!store.unsaved_) return;
  // After a failed write the mark stays set, so the next Save tries again, at the latest when the
  // store closes.
  store.unsaved_ = !ReplaceFile(store.file_, json::Write(store.values_));
  if (store.unsaved_) Log::Warning("the settings could not be saved to " + store.file_.string());
}

}  // namespace tavlora
