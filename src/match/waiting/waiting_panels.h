#pragma once

#include "match/waiting/private_table_created.h"

namespace tavlora {

// Shows the waiting panel, if any, that belongs to the kind of online table being played.
class WaitingPanels {
 public:
  explicit WaitingPanels(const Object& canvas);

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
