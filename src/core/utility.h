#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/frames/room_info.h"
#include "rules/geometry.h"

namespace tavlora {

// The seats of the next game: like the launch settings, left by the menu for the game scene.
class Utility {
 public:
  enum ColorIndex : int { Red, Yellow, Green, Blue };
  enum MaterialType : int { Cell, Cell_Home, Pin_Box, Pin_Home_Bg, WinBox, PinTexture };
  enum PlayerAlignment : int { Left, Right };
  enum DiceAlignment : int { Bottom, Top };

  // The side of the screen that a seat's panel is on: seats 0 and 1 on the left, clockwise from
  // the bottom, and the other two on the right.
  static constexpr PlayerAlignment AlignmentOf(rules::Seat seat) {
    return seat < rules::kSeats / 2 ? Left : Right;
  }

  // Pairs of a seat and its colour index, or its name.
  using ColorList = std::vector<std::pair<int, int>>;
  using NameList = std::vector<std::pair<int, std::string>>;

  static inline int NumberOfPlayersPlaying = 2;

  // The shared lists themselves; an empty one is first filled with the four defaults.
  static ColorList& GetPlayerSeletedColorList();
  static NameList& GetPlayerNameList();
  static void SetPlayerSeletedColorList(ColorList list);
  static void SetPlayerNameList(NameList list);

  static std::string DefaultPlayerName(int seat);
  static std::string ColorName(ColorIndex color);
  // From a colour's name or its number.
  static std::optional<ColorIndex> ParseColor(std::string_view text);

  // Who a player says they are, to the others in a room. What is missing reads as empty.
  static void SetProfieToPhotonPlayer();
  static std::string GetUserID(const net::PlayerInfo& RemotePlayer);
  static std::string GetPhoto(const net::PlayerInfo& RemotePlayer);
  static std::string GetUserName(const net::PlayerInfo& RemotePlayer);
  static std::string GetCountryID(const net::PlayerInfo& RemotePlayer);
  static std::string GetCountryName(const net::PlayerInfo& RemotePlayer);
  static std::string GetCountryFlag(const net::PlayerInfo& RemotePlayer);

 private:
  static inline ColorList _PlayerSeletedColorList;
  static inline NameList _PlayerNameList;
};

}  // namespace tavlora
