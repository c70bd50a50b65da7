/*
 * Shows the content from its first slot on, with the button to play on only when it is offered.
 */
#include "match/results/win_handeler_play_offline.h"

namespace tavlora {

void WinHandeler_PlayOffline::Start() {
  // This override replaces the base method, so without the call the lobby and share buttons would
  // do nothing.
  ResultView::Start();
  ButtonPlayOn.OnClick(*this, [this] { object().Hide(); });
}

void WinHandeler_PlayOffline::Show(const Content& content) const {
  Headline.Set(content.headline);
  HideRows();
  std::size_t slot = content.first_slot;
  for (const ResultRow& row : content.rows) ShowRow(slot++, row);
  ButtonPlayOn.SetActive(content.play_on);
  object().Set("emblem", content.emblem);
  object().Show();
}

}  // namespace tavlora
