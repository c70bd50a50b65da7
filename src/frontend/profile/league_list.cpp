/*
 * Lists the players of the next league and runs the wait for its start. List fills the rows and
 * gives back dates only when less than a whole day is left; CountDown writes the clock, and
 * OfferStart shows the start button to a listed player. OfferStart passes on the room code and
 * prize that List kept, so List has to run first.
 */
#include "frontend/profile/league_list.h"

#include <cmath>
#include <cstdio>

#include "core/preferences.h"
#include "core/table_launch.h"
#include "frontend/shared/web_picture.h"
#include "frontend/tables/start_league_game.h"
#include "platform/engine/clock.h"
#include "platform/json/date_time.h"

namespace tavlora {
namespace {

constexpr char LeaguePrefab[] = "profile/LeaguePrefab";
constexpr char kStartsIn[] = "League will start in ";

std::string ClockText(int seconds) {
  char text[32];
  // 3725 seconds give 01:02:05. Hours do not wrap at 24, so 90000 gives 25:00:00.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

LeagueList::LeagueList(Object panel) : Component(std::move(panel)) {
  // OfferStart relies on this component being there.
  start_button_.Add<StartLeagueGame>();
}

void LeagueList::Open() {
  Clear();
  start_button_.Hide();
  object().Show();
}

void LeagueList::Close() {
  object().Hide();
  Clear();
}

void LeagueList::Clear() {
  LeagueParentPanel.DestroyChildren();
  // Otherwise a player of an earlier list could still be offered the start.
  listed_ = false;
}

std::optional<LeagueList::Dates> LeagueList::List(const Entries& players) {
  Clear();
  LeagueTerms.Set(
      "Nobody is listed yet. Win gold online to become one of the four highest earners.");
  std::optional<Dates> dates;
  for (const Entry& player : players) {
    const auto now = ParseDateTime(player.currentDate);
    const auto start = ParseDateTime(player.leagueDate);
    // An unreadable date ends the list; rows added before it stay, and the dates are those of the
    // last entry read.
    if (!now || !start) break;
    dates = {*now, *start};
    KeepTerms(player);
    AddRow(player);
  }
  if (!dates) return std::nullopt;
  // The cast drops part days: 47 hours count as 1 and only set the heading, while 23 hours, or a
  // start already past, count as less than 1 and return the dates.
  const auto days =
      std::chrono::duration_cast<std::chrono::days>(dates->start - dates->now).count();
  if (days < 1) return dates;
  HeadingLeagueTimer.Set(kStartsIn + std::to_string(days) + "days");
  return std::nullopt;
}

void LeagueList::KeepTerms(const Entry& player) {
  RoomCodeLeague = player.roomName;
  GoldPrize = player.goldPrize;
  LeagueLaunch::WaitMinutes = player.waitMinute;
  LeagueTerms.Set("The four highest earners play for " + GoldPrize + " Gold.");
}

void LeagueList::AddRow(const Entry& player) {
  const Object row = LeagueParentPanel.Instantiate(LeaguePrefab);
  const bool own = player.userId == Preferences::GetUserId();
  listed_ = listed_ || own;
  row.Set("own", own);
  ui::Text(row.Find("Name")).Set(player.userName);
  ui::Text(row.Find("UserId")).Set(player.userId);
  WebPicture::On(row.Find("Picture")).DownloadImgFromURL(player.photo);
  WebPicture::On(row.Find("ImageFlag")).DownloadImgFromURL(player.countryFlag);
}

Routine LeagueList::CountDown(std::chrono::seconds remaining) const {
  // A fixed end time keeps slow frames from adding up.
  const double due = Clock::RealNow() + static_cast<double>(remaining.count());
  while (Clock::RealNow() < due) {
    // Rounded up, so 0.2 seconds left still reads 00:00:01.
    const int seconds = static_cast<int>(std::ceil(due - Clock::RealNow()));
    HeadingLeagueTimer.Set(kStartsIn + ClockText(seconds));
    co_await NextFrame();
  }
  HeadingLeagueTimer.Set("League Time Complete");
}

bool LeagueList::OfferStart() const {
  if (!listed_) return false;
  start_button_.Show();
  StartLeagueGame& start = *start_button_.GetComponent<StartLeagueGame>();
  start.WinGoldAmt = GoldPrize;
  start.TableCode = RoomCodeLeague;
  return true;
}

}  // namespace tavlora
