#pragma once

#include "match/waiting/private_table_created.h"

namespace tavlora {

// The panels that cover an online table with a code while it fills.
class WaitingPanels {
 public:
  explicit WaitingPanels(const Object& canvas);

  void ShowForGameType() const;
  void PrivateTableStatus(bool Status) const { PrivateTablePanel.object().SetActive(Status); }
  void TeampUpTableStatus(bool Status) const { TeamTablePanel.SetActive(Status); }

  void PlayersChanged() const;
  void Hide() const;
  Signal<>& StartAsked() const { return PrivateTablePanel.StartAsked; }

 private:
  PrivateTableCreated& PrivateTablePanel;
  const Object TeamTablePanel;
};

}  // namespace tavlora
