#include "match/waiting/waiting_panels.h"

#include "core/constants.h"
#include "match/waiting/private_table_created_team_up.h"
#include "platform/device/log.h"

namespace tavlora {

WaitingPanels::WaitingPanels(const Object& canvas)
    : PrivateTablePanel(canvas.Find("PrivateTablePanel").Add<PrivateTableCreated>()),
      TeamTablePanel(canvas.Find("TeamTablePanel")) {
  TeamTablePanel.Add<PrivateTableCreated_TeamUp>();
}

void WaitingPanels::ShowForGameType() const {
  PrivateTableStatus(Constants::GameType == Constants::GAMETYPE_PRIVATE_TABLE);
  TeampUpTableStatus(Constants::GameType == Constants::GAMETYPE_TEAM_UP);
}

void WaitingPanels::PlayersChanged() const {
  if (!PrivateTablePanel.object().IsActive()) return;
  Log::Debug("CheckPlayerForPrivateTable called");
  PrivateTablePanel.CheckPlayerForPrivateTable();
}

void WaitingPanels::Hide() const {
  PrivateTableStatus(false);
  TeampUpTableStatus(false);
}

}  // namespace tavlora
