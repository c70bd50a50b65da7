#include "board/board_pins.h"

namespace tavlora {

BoardPins::BoardPins(const Object& board) {
  const auto cells = board.Find("Squares").FindEach<Object, rules::kSquares>("Square");
  const auto holders = board.FindEach<Object, rules::kSeats>("GameObject_PinContainer");
  const auto yards = board.FindEach<Object, rules::kSeats>("GameObject_BoardContainerCells");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    GameObject_PinContainer[seat] =
        &holders[seat].Add<PinContainerHandller>(seat, cells, yards[seat]);
    all_.insert(all_.end(), Container(seat).Pins.begin(), Container(seat).Pins.end());
  }
}

void BoardPins::SetState(const rules::Board& board) {
  shown_ = board;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    Container(seat).SetState(board.seats[seat]);
  }
}

void BoardPins::SetSeat(rules::Seat seat, const rules::SeatState& state) {
  shown_.seats[seat] = state;
  Container(seat).SetState(state);
}

}  // namespace tavlora
