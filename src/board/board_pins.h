#pragma once

#include <array>
#include <vector>

#include "board/pin_container_handller.h"

namespace tavlora {

// All sixteen pins, and the board that they show.
class BoardPins {
 public:
  explicit BoardPins(const Object& board);

  // The board last given; during a move, the one before it.
  const rules::Board& State() const { return shown_; }
  // Puts every pin of the board in its place at once.
  void SetState(const rules::Board& board);
  void SetSeat(rules::Seat seat, const rules::SeatState& state);
  // The board to which the pins have walked.
  void Arrived(const rules::Board& board) { shown_ = board; }

  const PinContainerHandller& Container(rules::Seat seat) const {
    return *GameObject_PinContainer.at(seat);
  }
  PinContainerHandller& Container(rules::Seat seat) { return *GameObject_PinContainer.at(seat); }
  PinHandeller& operator[](rules::PinId id) const { return *Container(id.seat).Pins.at(id.pin); }
  // Seat by seat.
  const std::vector<Ref<PinHandeller>>& GameBoardPins() const { return all_; }

 private:
  std::array<Ref<PinContainerHandller>, rules::kSeats> GameObject_PinContainer;
  std::vector<Ref<PinHandeller>> all_;
  rules::Board shown_;
};

}  // namespace tavlora
