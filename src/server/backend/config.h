#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/records/http_replies.h"
#include "platform/json/record.h"

namespace tavlora::server::backend {

// The fields are the keys of the config file; docs/server.md explains them.
struct LeagueConfig {
  std::string first = "2026-01-01 18:00:00";
  int everyMinutes = 24 * 60;
  std::int16_t waitMinutes = 5;
  int prize = 5000;
};
BOOST_DESCRIBE_STRUCT(LeagueConfig, (), (first, everyMinutes, waitMinutes, prize))

struct Config {
  std::vector<int> bets = {100, 200, 500, 1000, 2500, 5000, 10000};
  int startingGold = 2500;
  // Of every new account from one address, as the key is named in config files already written.
  int guestsPerHour = 10;
  int referralBonus = 500;
  int referralsPerDay = 5;
  int videoBonus = 50;
  LeagueConfig league;
  std::vector<ModelJson::MessageData> notices;
  std::vector<ModelJson::MessageData> maintenance;
  double appVersion = 2.1;
  std::optional<double> appVersionIOS;
  std::string androidLink;
  std::string iosLink;
  std::optional<bool> testSignIn;
};
BOOST_DESCRIBE_STRUCT(Config, (),
                      (bets, startingGold, guestsPerHour, referralBonus, referralsPerDay,
                       videoBonus, league, notices, maintenance, appVersion, appVersionIOS,
                       androidLink, iosLink, testSignIn))

class ConfigFile {
 public:
  // Throws when the file is there and is wrong. Without it, the defaults hold.
  explicit ConfigFile(std::filesystem::path path);

  // What the file says now. A wrong one is logged once, and the last good one stays. Safe on any
  // thread.
  Config Current();

 private:
  std::optional<std::string> Reload();

  std::filesystem::path path_;
  std::mutex mutex_;
  std::optional<std::string> text_;
  Config config_;
};

}  // namespace tavlora::server::backend
