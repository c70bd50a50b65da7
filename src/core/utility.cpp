/*
 * Keeps the seats' colours and names for the next game in two static lists, and turns colours into
 * text and back. The getters fill an empty list on demand, so storing an empty one through a
 * setter brings the defaults back at the next read.
 */
#include "core/utility.h"

#include <array>

namespace tavlora {
namespace {

constexpr int kSeats = 4;
constexpr std::array kColorNames{"Red", "Yellow", "Green", "Blue"};

}  // namespace

Utility::ColorList& Utility::GetPlayerSeletedColorList() {
  if (_PlayerSeletedColorList.empty()) {
    // A seat's default colour has the seat's own number: seat 2 is Green.
    for (int seat = 0; seat < kSeats; ++seat) _PlayerSeletedColorList.emplace_back(seat, seat);
  }
  return _PlayerSeletedColorList;
}

Utility::NameList& Utility::GetPlayerNameList() {
  if (_PlayerNameList.empty()) {
    for (int seat = 0; seat < kSeats; ++seat) {
      _PlayerNameList.emplace_back(seat, DefaultPlayerName(seat));
    }
  }
  return _PlayerNameList;
}

void Utility::SetPlayerSeletedColorList(ColorList list) {
  _PlayerSeletedColorList = std::move(list);
}

void Utility::SetPlayerNameList(NameList list) { _PlayerNameList = std::move(list); }

std::string Utility::DefaultPlayerName(int seat) { return "Player " + std::to_string(seat + 1); }

std::string Utility::ColorName(ColorIndex color) { return kColorNames.at(color); }

// The match is exact: "Green" and "2" both give Green, "green" and "02" give nothing.
std::optional<Utility::ColorIndex> Utility::ParseColor(std::string_view text) {
  for (const ColorIndex color : {Red, Yellow, Green, Blue}) {
    if (text == kColorNames[color] || text == std::to_string(color)) return color;
  }
  return std::nullopt;
}

}  // namespace tavlora
