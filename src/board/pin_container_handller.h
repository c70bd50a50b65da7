#pragma once

#include <array>

#include "board/pin_handeller.h"

namespace tavlora {

// The cell objects of the board, by square.
using BoardCells = std::array<Object, rules::kSquares>;

// One seat's four pins and the path that they travel. SetState shows it while the seat plays.
class PinContainerHandller : public Component {
 public:
  PinContainerHandller(Object object, rules::Seat seat, const BoardCells& cells,
                       const Object& yard);

  bool IsPlaying() const { return playing_; }
  rules::SeatState State() const;
  // Puts every pin in its place at once, unmarked.
  void SetState(const rules::SeatState& state);

  // None for the yard.
  Object CellAt(rules::PathIndex index) const;
  void Place(PinHandeller& pin, rules::PathIndex index) const;

  std::array<Object, rules::kHome + 1> PinPath;
  std::array<Ref<PinHandeller>, rules::kPinsPerSeat> Pins;
  int GetPlayerTurnCount = 0;
  int GetPlayerSixCount = 0;
  bool OpponentPinBite = false;
  // The seat position, which an online match assigns.
  int ContanerIndex;

 private:
  bool playing_ = false;
};

}  // namespace tavlora
