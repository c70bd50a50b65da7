#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The next league's players under its countdown, at whose end a listed player can start.
class LeagueList : public Scope {
 public:
  explicit LeagueList(Object panel);

  void Open();
  void DestroyLeaguePlayerList();

 private:
  using Entry = ModelJson::LeaguePlayersListData;
  using Moment = std::chrono::sys_seconds;

  void GetLeaguePlayerData();
  void Getleagueplayer(const std::vector<Entry>& leaguePlayersListData);
  void SetLeaguePlayerData(const std::vector<Entry>& LeaguePlayersListData);
  void AddRow(const Entry& player);
  void Announce(const Entry& league, Moment Now, Moment end);
  Routine TimeDemo(Moment Now, Moment end);
  void StopTimeDemo();
  void OfferStart() const;

  const Object LeaguePanel;
  const Object LeagueParentPanel = LeaguePanel.Find("LeagueParentPanel");
  const ui::Text HeadingLeagueTimer = LeaguePanel.Find("HeadingLeagueTimer");
  const ui::Text LeagueTerms = LeaguePanel.Find("LeagueTerms");
  const Object start_button_ = LeaguePanel.Find("StartLeagueGame");

  std::string RoomCodeLeague;
  std::string GoldPrize;
  RoutineHandle TimerCoroutine;
  // Off from the end of a countdown until the player opens the list again, so that the list is
  // asked for only once more.
  bool enabled = true;
  bool listed_ = false;
};

}  // namespace tavlora
