#include "frontend/profile/league_list.h"

#include <cmath>
#include <cstdio>

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "core/table_launch.h"
#include "frontend/profile/web_picture.h"
#include "frontend/tables/start_league_game.h"
#include "platform/engine/clock.h"
#include "platform/json/date_time.h"

namespace tavlora {
namespace {

constexpr char LeaguePrefab[] = "profile/LeaguePrefab";
constexpr char kStartsIn[] = "League will start in ";

std::string ClockText(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

LeagueList::LeagueList(Object panel) : LeaguePanel(std::move(panel)) {
  start_button_.Add<StartLeagueGame>();
}

void LeagueList::Open() {
  enabled = true;
  GetLeaguePlayerData();
}

void LeagueList::GetLeaguePlayerData() {
  RPCController::Instance->GetLeaguePlayers(
      Guard([this](const auto& players) { Getleagueplayer(players); }));
}

void LeagueList::Getleagueplayer(const std::vector<Entry>& leaguePlayersListData) {
  TimerCoroutine.Stop();
  start_button_.Hide();
  SetLeaguePlayerData(leaguePlayersListData);
}

void LeagueList::SetLeaguePlayerData(const std::vector<Entry>& LeaguePlayersListData) {
  DestroyLeaguePlayerList();
  LeaguePanel.Show();
  LeagueTerms.Set(
      "Nobody is listed yet. Win gold online to become one of the four highest earners.");
  if (LeaguePlayersListData.empty()) return;

  const Entry& league = LeaguePlayersListData.back();
  const auto now = ParseDateTime(league.currentDate);
  const auto start = ParseDateTime(league.leagueDate);
  if (!now || !start) return;
  for (const Entry& player : LeaguePlayersListData) AddRow(player);
  Announce(league, *now, *start);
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

void LeagueList::Announce(const Entry& league, Moment Now, Moment end) {
  RoomCodeLeague = league.roomName;
  GoldPrize = league.goldPrize;
  LeagueLaunch::WaitMinutes = league.waitMinute;
  LeagueTerms.Set("The four highest earners play for " + GoldPrize + " Gold.");
  const auto days = std::chrono::duration_cast<std::chrono::days>(end - Now).count();
  if (days >= 1) return HeadingLeagueTimer.Set(kStartsIn + std::to_string(days) + "days");
  TimerCoroutine = Run(TimeDemo(Now, end));
}

Routine LeagueList::TimeDemo(Moment Now, Moment end) {
  const double due = Clock::RealNow() + static_cast<double>((end - Now).count());
  while (Clock::RealNow() < due) {
    if (!enabled) co_return;
    HeadingLeagueTimer.Set(kStartsIn +
                           ClockText(static_cast<int>(std::ceil(due - Clock::RealNow()))));
    co_await NextFrame();
  }
  HeadingLeagueTimer.Set("League Time Complete");
  if (listed_) {
    OfferStart();
  } else if (enabled) {
    StopTimeDemo();
  }
}

void LeagueList::StopTimeDemo() {
  enabled = false;
  GetLeaguePlayerData();
}

void LeagueList::OfferStart() const {
  start_button_.Show();
  StartLeagueGame& start = *start_button_.GetComponent<StartLeagueGame>();
  start.WinGoldAmt = GoldPrize;
  start.TableCode = RoomCodeLeague;
}

// The countdown goes on, and opens the list again when it ends.
void LeagueList::DestroyLeaguePlayerList() {
  LeaguePanel.Hide();
  LeagueParentPanel.DestroyChildren();
  listed_ = false;
}

}  // namespace tavlora
