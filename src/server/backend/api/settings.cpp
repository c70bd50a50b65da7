/*
 * Answers from the server's current configuration: notices, maintenance, app version, bets and the
 * video bonus. Each handler asks for the configuration anew on each call, and none looks at who is
 * calling. Both announcement handlers end in Announce, which drops what is over.
 */
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {
namespace {

using ModelJson::MessageData;

// A date that is missing, or is free text, sets no limit.
bool HasBegun(const MessageData& item, Time now) {
  const auto start = ParseDateTime(item.startDate);
  // An item begins at its start second itself.
  return !start || *start <= ToSeconds(now);
}

bool HasEnded(const MessageData& item, Time now) {
  const auto stop = ParseDateTime(item.stopDate);
  // The stop second already counts as over: an item from 10:00:00 to 12:00:00 is in force at
  // 11:59:59 but not at 12:00:00.
  return stop && *stop <= ToSeconds(now);
}

// Always with a list: a reply without one sends every phone back to its login screen.
json::Any Announce(std::vector<MessageData> items, Time now) {
  std::erase_if(items, [&](const MessageData& item) { return HasEnded(item, now); });
  return json::ToAny(ModelJson::MessageNotification{"true", "", std::move(items)});
}

}  // namespace

// Only ended notices are dropped, so one whose start still lies ahead is shown as well.
json::Any Notices(Call& call) { return Announce(call.services.config.Current().notices, call.now); }

json::Any ActiveMaintenance(Call& call) {
  std::vector<MessageData> items = call.services.config.Current().maintenance;
  // Drops what has not begun, and Announce then drops what has ended, so just the maintenance in
  // force is left. With none in force, the reply carries an empty list.
  std::erase_if(items, [&](const MessageData& item) { return !HasBegun(item, call.now); });
  return Announce(std::move(items), call.now);
}

json::Any AppVersion(Call& call) {
  const Config config = call.services.config.Current();
  // Without an iOS version of its own, the configuration's general version serves for both
  // platforms.
  const ModelSocialProfile::AppVersion version{config.appVersion,
                                               config.appVersionIOS.value_or(config.appVersion),
                                               config.androidLink, config.iosLink};
  return json::ToAny(ModelSocialProfile::VersionUpdate{"true", "", version});
}

json::Any BetList(Call& call) {
  const Config config = call.services.config.Current();
  std::vector<ModelJson::BetData> bets;
  // The bets keep their configured order and go out as text, 500 as "500".
  for (const int bet : config.bets) bets.push_back({std::to_string(bet)});
  return json::ToAny(bets);
}

json::Any VideoBonusGold(Call& call) {
  return json::ToAny(
      ModelJson::VideoBonusGoldData{std::to_string(call.services.config.Current().videoBonus)});
}

}  // namespace tavlora::server::backend::api
