#pragma once

#include <vector>

#include "match/results/result_view.h"

namespace tavlora {

// The win popup and the lose popup of every kind of game.
class WinHandeler_PlayOffline : public ResultView {
 public:
  struct Content {
    std::string headline;
    std::vector<ResultRow> rows;
    std::size_t first_slot = 0;
    // Offers to close the popup, for the seats that are still racing.
    bool play_on = false;
    // The picture above the card, when it is neither the trophy nor the sad pin.
    std::string emblem;
  };

  using ResultView::ResultView;

  void Show(const Content& content) const;

 private:
  void Start() override;

  const ui::Text Headline = Find("Headline");
  const ui::Button ButtonPlayOn = Find("ButtonPlayOn");
};

}  // namespace tavlora
