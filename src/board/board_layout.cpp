#include "board/board_layout.h"

namespace tavlora::board_layout {
namespace {

// From the board's top left corner, downwards.
struct Point {
  double x;
  double y;
};

// Every place is given for seat 0 and turned for the others.
Point Turned(Point point, rules::Seat seat) {
  return seat == 0 ? point : Turned({kSide - point.y, point.x}, seat - 1);
}

Point CellCentre(int column, int row, rules::Seat seat) {
  return Turned({(column + 0.5) * kCell, (row + 0.5) * kCell}, seat);
}

// The ring's squares come first, then each seat's home column and home.
Point SquareCentre(int square) {
  if (square < rules::kRingLength) {
    const int step = square % rules::kSeatDistance;
    const rules::Seat seat = square / rules::kSeatDistance;
    return step < 6    ? CellCentre(6, 14 - step, seat)
           : step < 12 ? CellCentre(11 - step, 8, seat)
                       : CellCentre(0, 7, seat);
  }
  const int step = (square - rules::kRingLength) % rules::kLaneLength;
  const rules::Seat seat = (square - rules::kRingLength) / rules::kLaneLength;
  // Finished pins line up to one side of their spot, so home lies off centre.
  return step < rules::kLaneLength - 1 ? CellCentre(7, 13 - step, seat)
                                       : Turned({kSide / 2 + 13, kSide / 2 + 34}, seat);
}

}  // namespace

Vec3 SquareSpot(rules::Square square) {
  const Point centre = SquareCentre(square.id);
  return {.x = centre.x - kSide / 2, .z = kSide / 2 - (centre.y - kFootDrop)};
}

}  // namespace tavlora::board_layout
