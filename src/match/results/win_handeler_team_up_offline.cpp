/*
 * Writes the team, the loss and a row with coins for each seat, and shows the popup last, once its
 * texts are in place.
 */
#include "match/results/win_handeler_team_up_offline.h"

namespace tavlora {

void WinHandeler_TeamUpOffline::Show(const std::string& team, const std::vector<ResultRow>& rows,
                                     const std::string& lost) const {
  WinnerTeamName.Set(team);
  LoseAmount.Set(lost);
  HideRows();
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    ShowRow(slot, rows[slot]);
    CoinsWin[slot].Set(std::to_string(rows[slot].coins));
  }
  object().Show();
}

}  // namespace tavlora
