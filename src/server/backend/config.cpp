/*
 * Turns the text of the config file into checked settings and keeps the last set that passed. A
 * text is first read into a Config, then searched for unknown keys, then tested for values out of
 * range, and it replaces the settings in force only after all three. Each caller gets a copy made
 * under the mutex, so a later reload cannot change settings it is still using.
 */
#include "server/backend/config.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "core/constants.h"
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/backend/store/files.h"

namespace tavlora::server::backend {
namespace {

// A misspelt key would silently leave its default in force.
std::optional<std::string> UnknownKey(json::Node given, json::Node known) {
  for (std::size_t i = 0; given.IsObject() && i < given.size(); ++i) {
    // The defaults serve as the list of known keys, level by level: "prise" inside "league" is
    // looked up among the members of the default league.
    const auto counterpart = known.Member(given.KeyAt(i));
    if (!counterpart) return std::string(given.KeyAt(i));
    if (auto inner = UnknownKey(given.At(i), *counterpart)) return inner;
  }
  return std::nullopt;
}

std::optional<std::string> Fault(const Config& config) {
  const LeagueConfig& league = config.league;
  // The emptiness test must come first, since the minimum of an empty range is undefined.
  if (config.bets.empty() || std::ranges::min(config.bets) < Constants::MinimumBetAmount) {
    return "\"bets\" needs one or more whole amounts, each " +
           std::to_string(Constants::MinimumBetAmount) + " or more";
  }
  if (std::min({config.startingGold, config.referralBonus, config.videoBonus, league.prize}) < 0) {
    return "an amount of gold is below 0";
  }
  if (std::min(config.guestsPerHour, config.referralsPerDay) < 0) {
    return "\"guestsPerHour\" and \"referralsPerDay\" cannot be below 0";
  }
  if (!ParseDateTime(league.first)) return "\"first\" must look like \"2026-01-01 18:00:00\"";
  // Together the two tests keep everyMinutes at 1 or more. The leagues divide by it, and their
  // wait is over by the next start.
  if (league.waitMinutes < 1 || league.everyMinutes < league.waitMinutes) {
    return "\"waitMinutes\" must be from 1 to \"everyMinutes\"";
  }
  return std::nullopt;
}

Result<Config> Parse(const std::string& text) {
  Result<Config> config = json::Read<Config>(text);
  if (!config) return config;
  const json::Document given = *json::Document::Parse(text);
  const json::Document known = *json::Document::Parse(json::Write(Config()));
  if (const auto key = UnknownKey(given.Root(), known.Root())) {
    return Error{"unknown key \"" + *key + "\""};
  }
  if (const auto fault = Fault(*config)) return Error{*fault};
  return config;
}

}  // namespace

ConfigFile::ConfigFile(std::filesystem::path path) : path_(std::move(path)) {
  // At startup a wrong file stops the server, while the same fault found later by Current is only
  // logged.
  if (const auto fault = Reload()) throw std::runtime_error(*fault);
  if (!path_.empty() && !text_) spdlog::warn("cannot read {}; using the defaults", path_.string());
}

Config ConfigFile::Current() {
  const std::scoped_lock lock(mutex_);
  if (const auto fault = Reload()) spdlog::error("{}; the earlier settings stay", *fault);
  return config_;
}

// Compares the text, since a file's time is too coarse to tell two quick edits apart.
std::optional<std::string> ConfigFile::Reload() {
  std::optional<std::string> text = path_.empty() ? std::nullopt : ReadFile(path_);
  if (!text || text == text_) return std::nullopt;
  // Stored before it is parsed, so that a wrong text is reported once and not again on every call
  // until someone edits it.
  text_ = std::move(text);
  const Result<Config> config = Parse(*text_);
  if (!config) return path_.string() + ": " + config.error();
  config_ = *config;
  return std::nullopt;
}

}  // namespace tavlora::server::backend
