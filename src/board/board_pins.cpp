#include "board/board_pins.h"

#include "rules/standing.h"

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

rules::Board BoardPins::State() const {
  rules::Board board{.variant = variant_, .teams = teams_};
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    board.seats[seat] = Container(seat).State();
  }
  return board;
}

bool BoardPins::IsContaineralreadyWins(rules::Seat seat) const {
  return rules::HasFinished(State(), seat);
}

void BoardPins::SetState(const rules::Board& board) {
  variant_ = board.variant;
  teams_ = board.teams;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    Container(seat).SetState(board.seats[seat]);
  }
}

}  // namespace tavlora
