/*
 * Fills one seat's panel with a player's name, country and pictures, and paints the panel, the
 * seat's board cells and its pins in one colour. SetData and SetDataForOffline share
 * SetNameAndColor, which ends in SetColorIndex, the one place that hands out materials. Web
 * pictures arrive through routines run on this component, so RemoveData stops those before it
 * clears the widgets. The seat's position is kept in its pin container.
 */
#include "match/seats/player_controller.h"

#include "board/materials.h"
#include "core/application_manager.h"

namespace tavlora {

// Cell is declared ahead of board_, so it has to be found through the board parameter. CellHome
// and the other parts come after board_ and seat_ and can use those members.
PlayerController::PlayerController(Object panel, GameBoard& board, rules::Seat seat,
                                   Object searching_panel, std::string searching_entry)
    : Component(std::move(panel)),
      Cell(board.Quarter(seat).Find("Cell")),
      look_(Find("SeatLook"), seat),
      board_(board),
      seat_(seat),
      searching_panel_(std::move(searching_panel)),
      searching_entry_(std::move(searching_entry)) {
  // The side must be set before the first SetColorIndex, which picks the info panel's material by
  // Alignment.
  SetAlignment(Utility::AlignmentOf(seat));
  // The table lays out the seat and its bubbles on that side.
  object().Parent().Set("mirrored", Alignment == Utility::Right);
  SetColorIndex(static_cast<Utility::ColorIndex>(seat));
}

void PlayerController::SetData(const Playerdata& data) {
  UserId = data.UserId;
  SetNameAndColor(data);
  TxtCountryName().Set(data.countryName);
  Run(ApplicationManager::GetImageFromURL(data.ProfilePic, ImgProfilePic()));
  // A player without a flag would otherwise keep the flag of the seat's earlier occupant.
  ImgCountryFlag().SetPicture({});
  if (!data.CountryFlag.empty()) {
    Run(ApplicationManager::GetImageFromURL(data.CountryFlag, ImgCountryFlag()));
  }
  LeftPlayerPanel().Hide();
}

void PlayerController::SetDataForOffline(const Playerdata& data) {
  static constexpr std::array kAvatars{"avatars/fox", "avatars/lion", "avatars/frog",
                                       "avatars/penguin"};
  // The avatar is chosen by color_, so the colour must be settled first; with color_ at 2 the
  // picture is avatars/frog.
  SetNameAndColor(data);
  ImgProfilePic().SetPicture(Picture::Resource(kAvatars[color_]));
}

void PlayerController::SetNameAndColor(const Playerdata& data) {
  object().Show();
  TxtName().Set(data.UserName);
  // Text that does not parse as a colour leaves the seat in the colour it has.
  SetColorIndex(Utility::ParseColor(data.ColorIndex).value_or(color_));
}

void PlayerController::RemoveData() {
  // A picture still loading could otherwise fill the panel again after it has been cleared.
  StopRoutines();
  UserId.clear();
  TxtName().Set("");
  TxtCountryName().Set("");
  ImgCountryFlag().SetPicture({});
  ImgProfilePic().SetPicture({});
  LeftPlayerPanel().Show();
}

void PlayerController::SetDataForSearchingPlayerAnimation(const Playerdata& data) {
  const ui::Image image = Searching("RealPlayerImage");
  image.Show();
  ui::Text(Searching("RealPlayerName")).Set(data.UserName);
  Run(ApplicationManager::GetImageFromURL(data.ProfilePic, image));
}

void PlayerController::RemoveDataForSearchingPlayerAnimation() {
  const ui::Image image = Searching("RealPlayerImage");
  image.Hide();
  image.SetPicture({});
  ui::Text(Searching("RealPlayerName")).Set("Player");
}

Object PlayerController::Searching(const std::string& name) const {
  // Seat 1 has the entry Playerlist_2, so its name is looked up as Playerlist_2/RealPlayerName.
  return searching_panel_.Find(searching_entry_ + "/" + name);
}

void PlayerController::SetColorIndex(Utility::ColorIndex color) {
  using materials::GetMaterialTexture;
  color_ = color;
  SetInfoPanel(materials::GetPlayerInfoPanel(Alignment, color));
  SetCellsMaterial(GetMaterialTexture(Utility::Cell, color));
  SetCellHomeMaterial(GetMaterialTexture(Utility::Cell_Home, color));
  SetWinBoxMaterial(GetMaterialTexture(Utility::WinBox, color));
  SetPinHomeBgMaterial(GetMaterialTexture(Utility::Pin_Home_Bg, color));
  SetPinMaterial(GetMaterialTexture(Utility::Pin_Box, color));
  SetPinTexture(GetMaterialTexture(Utility::PinTexture, color));
}

void PlayerController::SetPosition(int position) {
  board_.Pins().Container(seat_).ContanerIndex = position;
}

void PlayerController::ShowRank(int rank) const {
  PlayersToAssignRank().Set(std::to_string(rank));
  PlayersToAssignRank().Show();
}

}  // namespace tavlora
