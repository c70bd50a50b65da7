#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlora {

// The seats of the next game: like the launch settings, left by the menu for the game scene.
class Utility {
 public:
  enum ColorIndex : int { Red, Yellow, Green, Blue };
  enum MaterialType : int { Cell, Cell_Home, Pin_Box, Pin_Home_Bg, WinBox, PinTexture };
  enum PlayerAlignment : int { Left, Right };
  enum DiceAlignment : int { Bottom, Top };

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

 private:
  static inline ColorList _PlayerSeletedColorList;
  static inline NameList _PlayerNameList;
};

}  // namespace tavlora
