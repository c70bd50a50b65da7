#pragma once

#include "match/waiting/private_table_created.h"
#include "match/waiting/private_table_created_team_up.h"
#include "platform/engine/made.h"

namespace tavlora {

// The panels that cover an online table with a code while it fills.
class WaitingPanels {
 public:
  explicit WaitingPanels(const Object& canvas);

  void ShowForGameType() const;
  void PrivateTableStatus(bool Status) const { PrivateTablePanel.object().SetActive(Status); }
  void TeampUpTableStatus(bool Status) const { TeamTablePanel.object().SetActive(Status); }

  void PlayersChanged() const;
  void Hide() const;
  Signal<>& StartAsked() const { return start_asked_; }
  // Answers an open "Leave the table?" with Stay. False when none is open.
  bool CloseLeaveQuestion() const;

 private:
  mutable Signal<> start_asked_;
  // Each is made when its table is played.
  const Made<PrivateTableCreated> PrivateTablePanel;
  const Made<PrivateTableCreated_TeamUp> TeamTablePanel;
};

}  // namespace tavlora
