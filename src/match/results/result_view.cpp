/*
 * Fills the rows that the result popups share, turns the rays and serves the lobby and share
 * buttons. A popup first clears the rows with HideRows and then calls ShowRow for each slot it
 * uses, so the other slots stay hidden.
 */
#include "match/results/result_view.h"

#include "match/exit/room_return.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/engine/screen.h"

namespace tavlora {

ResultRow ResultRow::Of(const PlayerController& player, int rank, std::int64_t coins) {
  const Picture photo = player.ImgProfilePic().picture();
  const Picture pin = Picture::Resource("Menu/Pins/Pin" + Utility::ColorName(player.ColorIndex()));
  return {rank, player.TxtName().Get(), photo ? photo : pin, coins};
}

void ResultView::Start() {
  Button_Lobby.OnClick(*this, RoomReturn::Lobby);
  Button_Share.OnClick(*this, [this] { Run(TakeSSAndShare()); });
}

void ResultView::Update() {
  constexpr double kDegreesPerSecond = 100;
  // The angle comes from the clock and not from a count of frames, so a full turn takes 3.6
  // seconds at any frame rate.
  Partical.SetEulerAngles({.z = Clock::Now() * kDegreesPerSecond});
}

Routine ResultView::TakeSSAndShare() {
  co_await NextFrame();
  const std::filesystem::path file = Device::CacheFolder() / "shared img.png";
  // Without a written picture nothing is shared. The file name is fixed, so each capture goes to
  // the same path.
  if (!Screen::Capture(file)) {
    Log::Warning("The picture to share could not be written");
    co_return;
  }
  Device::Share({"Check this out!", "I won a game in Tavlora!", file});
}

void ResultView::HideRows() const {
  for (const ui::Text& name : WinnerPlayersName) name.Parent().Hide();
}

void ResultView::ShowRow(std::size_t slot, const ResultRow& row) const {
  // at() throws for a slot past the last row, before the unchecked accesses below are reached.
  Rank.at(slot).Set(std::to_string(row.rank));
  WinnerPlayersPhoto[slot].SetPicture(row.photo);
  WinnerPlayersName[slot].Set(row.name);
  WinnerPlayersName[slot].Parent().Set("crowned", row.crown && row.rank == 1);
  WinnerPlayersName[slot].Parent().Show();
}

}  // namespace tavlora
