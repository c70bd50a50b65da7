/*
 * Shows the league list and runs its countdown. A tap asks the server for the players; the reply
 * stops the running countdown, opens the panel and starts a new countdown if the list yields
 * dates. A countdown that ends without a start to offer asks for the list again.
 */
#include "core/rpc_controller.h"
#include "frontend/profile/popup_profile.h"

namespace tavlora {

void PopupProfile::BindLeague() {
  const Action open = [this] {
    enabled = true;
    GetLeaguePlayerData();
  };
  ButtonPlayerLeague.OnClick(*this, UnlessOffline(Checked(open)));
  WhenMade(league_.object(), [this](const Object& panel) {
    OnClick(panel, "ButtonClosePlayerLeague", [this] { DestroyLeaguePlayerList(); });
  });
}

void PopupProfile::GetLeaguePlayerData() {
  RPCController::Instance->GetLeaguePlayers(ReplyTo(&PopupProfile::Getleagueplayer));
}

void PopupProfile::Getleagueplayer(const LeagueList::Entries& leaguePlayersListData) {
  TimerCoroutine.Stop();
  SetLeaguePlayerData(leaguePlayersListData);
}

void PopupProfile::SetLeaguePlayerData(const LeagueList::Entries& LeaguePlayersListData) {
  league_->Open();
  AfterNetworkCheck([this, LeaguePlayersListData] {
    if (const auto dates = league_->List(LeaguePlayersListData)) {
      TimerCoroutine = Run(TimeDemo(dates->now, dates->start));
    }
  });
}

Routine PopupProfile::TimeDemo(LeagueList::Moment Now, LeagueList::Moment end) {
  // With the flag off, a start that still lies ahead ends the routine here, while one already
  // reached goes on to OfferStart.
  if (!enabled && Now < end) co_return;
  co_await league_->CountDown(end - Now);
  if (!league_->OfferStart() && enabled) StopTimeDemo();
}

void PopupProfile::StopTimeDemo() {
  // Cleared before the request, so that the countdown started by the reply finds it off and cannot
  // ask yet again. Only a tap on the league button sets it back.
  enabled = false;
  GetLeaguePlayerData();
}

}  // namespace tavlora
