/*
 * Turns a colour index into the name of a material or panel. Each table lists red, yellow, green
 * and blue in that order, so one index means the same colour in all of them. The two functions
 * pick a table first, then look the colour up in it.
 */
#pragma once

#include <array>
#include <string>

#include "core/utility.h"

// The looks of the game scene, by colour index. Every name starts with that of its colour.
namespace tavlora::materials {

using ByColor = std::array<const char*, 4>;

inline constexpr ByColor CellMaterial{"RedCell (Instance)", "YellowCell (Instance)",
                                      "GreenCell (Instance)", "BlueCell (Instance)"};
inline constexpr ByColor Material_BoardBlockCells{"Red_Block (Instance)", "Yellow_Block (Instance)",
                                                  "Green_Block (Instance)",
                                                  "Blue_Block (Instance)"};
inline constexpr ByColor PinMaterial{"RedPin", "YellowPin", "GreenPin", "BluePin"};
inline constexpr ByColor PlayerInfoPanelLeft{"RedLeft", "YellowLeft", "GreenLeft", "BlueLeft"};
inline constexpr ByColor PlayerInfoPanelRight{"RedRight", "YellowRight", "GreenRight", "BlueRight"};

// Whatever type is not PinTexture gets the cell material. PinTexture with index 2 gives
// "GreenPin"; an index above 3 makes at() throw.
inline std::string GetMaterialTexture(Utility::MaterialType type, Utility::ColorIndex color) {
  return (type == Utility::PinTexture ? PinMaterial : CellMaterial).at(color);
}

inline std::string GetPlayerInfoPanel(Utility::PlayerAlignment side, Utility::ColorIndex color) {
  return (side == Utility::Right ? PlayerInfoPanelRight : PlayerInfoPanelLeft).at(color);
}

}  // namespace tavlora::materials
