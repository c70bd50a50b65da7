/*
 * Ties the recorded board to the pins that are drawn. The constructor gives each seat's container
 * its yard and the square positions, and collects the pins in one list. The setters then change
 * record and pins together, so that State() agrees with the screen.
 */
#include "board/board_pins.h"

#include "board/board_layout.h"

namespace tavlora {
namespace {

// The board stays where the scene puts it, so its squares are worked out once.
SquareSpots SpotsOn(const Object& board) {
  const Vec3 middle = board.Position();
  SquareSpots spots;
  for (int square = 0; square < rules::kSquares; ++square) {
    // SquareSpot counts from the middle of the board, so the board's own position is added.
    spots[square] = middle + board_layout::SquareSpot({square});
  }
  return spots;
}

}  // namespace

BoardPins::BoardPins(const Object& board) {
  const SquareSpots spots = SpotsOn(board);
  const auto holders = board.FindEach<Object, rules::kSeats>("GameObject_PinContainer");
  const auto yards = board.FindEach<Object, rules::kSeats>("GameObject_BoardContainerCells");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    GameObject_PinContainer[seat] =
        &holders[seat].Add<PinContainerHandller>(seat, spots, yards[seat]);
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
  // The other seats keep both their record and their pins.
  shown_.seats[seat] = state;
  Container(seat).SetState(state);
}

}  // namespace tavlora
