#pragma once

#include <array>
#include <string>

#include "board/game_board.h"
#include "core/records/plugin_events.h"
#include "core/utility.h"
#include "match/seats/seat_look.h"
#include "platform/engine/made.h"

namespace tavlora {

// One seat: its panel, its quarter of the board and its entry in the searching panel.
class PlayerController : public Component {
 public:
  using Playerdata = ModelSocialProfile::Playerdata;

  // The seat's entry in the searching panel, which is made when first shown.
  PlayerController(Object panel, GameBoard& board, rules::Seat seat, Object searching_panel,
                   std::string searching_entry);

  rules::Seat seat() const { return seat_; }

  // These show the panel; the first one also shows the seat's pins.
  void SetData(const Playerdata& data);
  void SetDataForOffline(const Playerdata& data);
  // The player has left: the pins go, and the panel says so.
  void RemoveData();
  void SetDataForSearchingPlayerAnimation(const Playerdata& data);
  void RemoveDataForSearchingPlayerAnimation();

  // Colours everything that belongs to the seat.
  void SetColorIndex(Utility::ColorIndex color);
  Utility::ColorIndex ColorIndex() const { return color_; }
  void SetPosition(int position);
  int Position() const { return board_.Pins().Container(seat_).ContanerIndex; }

  void ShowOnTurn(bool on_turn) const { object().Set("onTurn", on_turn); }
  void ShowRank(int rank) const;
  // Empty for no team.
  void SetTeam(const std::string& team) const { TxtTeam().Set(team); }

  // Empty for a seat without a player, and in a local game.
  std::string UserId;

  // What its panel shows; reaching any of it makes that.
  const ui::Text& TxtName() const { return look_->TxtName; }
  const ui::Text& TxtCountryName() const { return look_->TxtCountryName; }
  const ui::Text& TxtTeam() const { return look_->TxtTeam; }
  const ui::Image& ImgProfilePic() const { return look_->ImgProfilePic; }
  const ui::Image& ImgCountryFlag() const { return look_->ImgCountryFlag; }
  const ui::FillImage& PlayerTimerImage() const { return look_->PlayerTimerImage; }
  ActionTimeController& Timer() const { return look_->Timer; }
  const std::array<Object, 5>& RedBall() const { return look_->RedBall; }
  const Object& LeftPlayerPanel() const { return look_->LeftPlayerPanel; }
  const ui::Text& PlayersToAssignRank() const { return look_->PlayersToAssignRank; }
  // The seat's coloured cells, which blink on its turn.
  const Object Cell;

 private:
  void SetAlignment(Utility::PlayerAlignment side) { Alignment = side; }
  void SetNameAndColor(const Playerdata& data);
  void SetInfoPanel(std::string look) const { object().SetMaterial(std::move(look)); }
  void SetCellsMaterial(std::string look) const { Cell.SetMaterial(std::move(look)); }
  void SetCellHomeMaterial(std::string look) const { CellHome.SetMaterial(std::move(look)); }
  void SetWinBoxMaterial(std::string look) const { WinBox.SetMaterial(std::move(look)); }
  void SetPinHomeBgMaterial(std::string look) const { PinsHome.SetMaterial(std::move(look)); }
  void SetPinMaterial(std::string look) const { PinBottom.SetMaterial(std::move(look)); }
  void SetPinTexture(std::string look) const { Pins.SetMaterial(std::move(look)); }

  const Made<SeatLook> look_;
  GameBoard& board_;
  const rules::Seat seat_;
  Utility::PlayerAlignment Alignment = Utility::Left;
  const Object CellHome = board_.Quarter(seat_).Find("CellHome");
  const Object WinBox = board_.Quarter(seat_).Find("WinBox");
  const Object PinsHome = board_.Quarter(seat_).Find("PinsHome");
  const Object PinBottom = board_.Quarter(seat_).Find("PinBottom");
  const Object Pins = board_.Pins().Container(seat_).object();
  Object Searching(const std::string& name) const;

  const Object searching_panel_;
  const std::string searching_entry_;
  Utility::ColorIndex color_;
};

}  // namespace tavlora
