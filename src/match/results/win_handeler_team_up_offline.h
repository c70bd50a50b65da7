#pragma once

#include <vector>

#include "match/results/result_view.h"

namespace tavlora {

// The result popup of a team game.
class WinHandeler_TeamUpOffline : public ResultView {
 public:
  using ResultView::ResultView;

  // `lost` is the gold that this phone's player has lost, if anything.
  void Show(const std::string& team, const std::vector<ResultRow>& rows,
            const std::string& lost) const;

 private:
  const ui::Text WinnerTeamName = Find("WinnerTeamName");
  const std::array<ui::Text, kRows> CoinsWin = FindEach<ui::Text, kRows>("CoinsWin");
  const ui::Text LoseAmount = Find("LoseAmount");
};

}  // namespace tavlora
