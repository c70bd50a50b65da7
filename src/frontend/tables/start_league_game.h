#pragma once

#include "core/table_launch.h"
#include "frontend/tables/table_invitation.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The button that takes a listed player to the league's table. The league list shows it, and fills
// in TableCode and WaitMinutes.
class StartLeagueGame : public TableInvitation, public LeagueLaunch {
 public:
  explicit StartLeagueGame(Object button);

  std::string WinGoldAmt;

 private:
  void OnEnable() override;
  // Takes the button away when the table has waited long enough.
  Routine WAITDISABLE();

  RoutineHandle wait_;
  const ui::Button StartBtnLeague = Find("StartBtnLeague");
};

}  // namespace tavlora
