/*
 * Shows the waiting panel that fits the game type and passes table events to the private one.
 */
#include "match/waiting/waiting_panels.h"

#include "core/constants.h"
#include "platform/device/log.h"

namespace tavlora {

// The signal goes in by reference, so that StartAsked hands out the same one that the panel emits.
WaitingPanels::WaitingPanels(const Object& canvas)
    : PrivateTablePanel(canvas.Find("PrivateTablePanel"), std::ref(start_asked_)),
      TeamTablePanel(canvas.Find("TeamTablePanel")) {}

void WaitingPanels::ShowForGameType() const {
  PrivateTableStatus(Constants::GameType == Constants::GAMETYPE_PRIVATE_TABLE);
  TeampUpTableStatus(Constants::GameType == Constants::GAMETYPE_TEAM_UP);
}

void WaitingPanels::PlayersChanged() const {
  // Reaching through the arrow would make the panel, so a table of another type must stop here.
  if (!PrivateTablePanel.object().IsActive()) return;
  Log::Debug("CheckPlayerForPrivateTable called");
  PrivateTablePanel->CheckPlayerForPrivateTable();
}

bool WaitingPanels::CloseLeaveQuestion() const {
  return PrivateTablePanel.object().IsActive() && PrivateTablePanel->CloseLeaveQuestion();
}

void WaitingPanels::Hide() const {
  PrivateTableStatus(false);
  TeampUpTableStatus(false);
}

}  // namespace tavlora
