/*
 * Shows the four rows of the offline set-up and keeps the colour index of each in colors_. Offer
 * gives the rows their default colours for a player count, and a colour panel's signal makes them
 * redraw from Utility's list. Both ways go through PlayerSpriteChange, so the pins match what
 * ShownColors later returns.
 */
#include "frontend/offline/seat_rows.h"

#include <algorithm>
#include <vector>

#include "frontend/offline/menu_color_setup.h"

namespace tavlora {
namespace {

using rules::kSeats;

// Only the opacity is set apart from an offered row's text: 70 / 255 is about 0.27.
constexpr Color kDimmedText{.a = 70.0 / 255};
constexpr std::array kColorsInTurn{Utility::Red, Utility::Yellow, Utility::Green, Utility::Blue};

// Row by row, the colours of the seats where that many players sit, then those of the others.
std::array<Utility::ColorIndex, kSeats> RowColors(int players) {
  // The array has room for four, so TableSeats must give no seat twice. If it gave 0 and 2, the
  // loop would add 1 and 3, and the rows would get red, green, yellow and blue.
  std::vector<rules::Seat> seats = rules::TableSeats(players);
  for (rules::Seat seat = 0; seat < kSeats; ++seat) {
    if (std::ranges::count(seats, seat) == 0) seats.push_back(seat);
  }
  std::array<Utility::ColorIndex, kSeats> colors{};
  std::ranges::transform(seats, colors.begin(),
                         [](rules::Seat seat) { return kColorsInTurn[seat]; });
  return colors;
}

}  // namespace

SeatRows::SeatRows(const Object& popup)
    : InputFieldPlayerNames(popup.FindEach<ui::InputField, kSeats>("InputFieldPlayerNames")),
      PlaceHolderPlayerNames(popup.FindEach<ui::Text, kSeats>("PlaceHolderPlayerNames")),
      TextPlayerNames(popup.FindEach<ui::Text, kSeats>("TextPlayerNames")),
      ButtonPinPlayers(popup.FindEach<ui::Button, kSeats>("ButtonPinPlayers")),
      PanelColorsToSelect(popup.FindEach<Object, kSeats>("PanelColorsToSelect")) {
  ButtonPinPlayers[0].OnClick(*this, [this] { ButtonPinPlayer1Click(); });
  ButtonPinPlayers[1].OnClick(*this, [this] { ButtonPinPlayer2Click(); });
  ButtonPinPlayers[2].OnClick(*this, [this] { ButtonPinPlayer3Click(); });
  ButtonPinPlayers[3].OnClick(*this, [this] { ButtonPinPlayer4Click(); });
  for (int seat = 0; seat < kSeats; ++seat) {
    // The signal carries no colours, so Utility's list has to be filled before it is sent.
    auto& panel = PanelColorsToSelect[seat].Add<MenuColorSetup>(seat);
    panel.ColorsChosen.Connect(*this, [this] { PlayerColorSetup(); });
  }
}

void SeatRows::Offer(int players) {
  const auto colors = RowColors(players);
  for (int seat = 0; seat < kSeats; ++seat) {
    const bool plays = seat < players;
    InputFieldPlayerNames[seat].SetInteractable(plays);
    PlaceHolderPlayerNames[seat].SetColor(plays ? Color() : kDimmedText);
    TextPlayerNames[seat].SetColor(plays ? Color() : kDimmedText);
    ButtonPinPlayers[seat].SetActive(plays);
    PlayerSpriteChange(seat, colors[seat]);
  }
}

void SeatRows::TogglePanel(int seat) const {
  PanelColorsToSelect[seat].SetActive(!PanelColorsToSelect[seat].IsActive());
}

void SeatRows::PlayerSpriteChange(int PlayerIndex, int ColorIndex) {
  // at() throws on a row outside 0 to 3 before anything is drawn.
  colors_.at(PlayerIndex) = ColorIndex;
  const std::string color = Utility::ColorName(kColorsInTurn.at(ColorIndex));
  ui::Image(ButtonPinPlayers[PlayerIndex]).SetPicture(Picture::Resource("Menu/Pins/Pin" + color));
  // An open panel closes here, whether the colour came from a choice or from a new player count.
  PanelColorsToSelect[PlayerIndex].Hide();
}

void SeatRows::PlayerColorSetup() {
  for (const auto& [seat, color] : Utility::GetPlayerSeletedColorList()) {
    PlayerSpriteChange(seat, color);
  }
}

Utility::ColorList SeatRows::ShownColors() const {
  Utility::ColorList list;
  for (int seat = 0; seat < kSeats; ++seat) list.emplace_back(seat, colors_[seat]);
  return list;
}

Utility::NameList SeatRows::_GetPlayerNameList() const {
  Utility::NameList list;
  for (int seat = 0; seat < kSeats; ++seat) {
    const std::string typed = InputFieldPlayerNames[seat].text();
    // A name of blanks is not empty and stays as typed; dimmed rows are listed too.
    list.emplace_back(seat, typed.empty() ? Utility::DefaultPlayerName(seat) : typed);
  }
  return list;
}

}  // namespace tavlora
