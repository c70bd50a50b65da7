#pragma once

#include <array>
#include <optional>

#include "board/pin_handeller.h"

namespace tavlora {

// Where a pin stands on each square, on the screen.
using SquareSpots = std::array<Vec3, rules::kSquares>;

// One seat's four pins and the path that they travel.
class PinContainerHandller : public Component {
 public:
  PinContainerHandller(Object object, rules::Seat seat, const SquareSpots& spots,
                       const Object& yard);

  // Puts every pin in its place at once, unmarked; hides them all for a seat that does not play.
  void SetState(const rules::SeatState& state);

  // None for the yard.
  std::optional<Vec3> CellAt(rules::PathIndex index) const;
  void Place(PinHandeller& pin, rules::PathIndex index) const;

  std::array<Vec3, rules::kHome + 1> PinPath;
  std::array<Ref<PinHandeller>, rules::kPinsPerSeat> Pins;
  // The seat position, which an online match assigns.
  int ContanerIndex;
};

}  // namespace tavlora
