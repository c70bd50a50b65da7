#include "platform/json/date_time.h"

#include <ctime>

namespace tavlora {
namespace {

constexpr char kForm[] = "%Y-%m-%d %H:%M:%S";

}  // namespace

std::string FormatDateTime(std::chrono::sys_seconds moment) {
  const std::time_t seconds = moment.time_since_epoch().count();
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  char text[32];
  return {text, std::strftime(text, sizeof text, kForm, &fields)};
}

std::optional<std::chrono::sys_seconds> ParseDateTime(const std::string& text) {
  std::tm fields{};
  if (!strptime(text.c_str(), kForm, &fields)) return std::nullopt;
  const std::chrono::sys_seconds moment{std::chrono::seconds(timegm(&fields))};
  // Writing it back catches both the 30th of February and trailing text.
  if (FormatDateTime(moment) != text) return std::nullopt;
  return moment;
}

}  // namespace tavlora
