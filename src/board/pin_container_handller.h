#pragma once

#include <array>

#include "board/pin_handeller.h"

namespace tavlora {

// The cell objects of the board, by square.
using BoardCells = std::array<Object, rules::kSquares>;

// One seat's four pins and the path that they travel.
class PinContainerHandller : public Component {
 public:
  PinContainerHandller(Object object, rules::Seat seat, const BoardCells& cells,
                       const Object& yard);

  // Puts every pin in its place at once, unmarked; hides them all for a seat that does not play.
  void SetState(const rules::SeatState& state);

  // None for the yard.
  Object CellAt(rules::PathIndex index) const;
  void Place(PinHandeller& pin, rules::PathIndex index) const;

  std::array<Object, rules::kHome + 1> PinPath;
  std::array<Ref<PinHandeller>, rules::kPinsPerSeat> Pins;
  // The seat position, which an online match assigns.
  int ContanerIndex;
};

}  // namespace tavlora
