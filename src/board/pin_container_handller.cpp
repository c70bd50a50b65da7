/*
 * Builds one seat's path and pins, and puts the pins where a board state says. The constructor
 * resolves the seat's squares once, so later lookups go by path index alone. SetState places its
 * pins through Place, as does a pin leaving the yard.
 */
#include "board/pin_container_handller.h"

namespace tavlora {

PinContainerHandller::PinContainerHandller(Object object, rules::Seat seat,
                                           const SquareSpots& spots, const Object& yard)
    : Component(std::move(object)), ContanerIndex(seat) {
  for (rules::PathIndex index = 0; index <= rules::kHome; ++index) {
    PinPath[index] = spots[rules::SquareAt(seat, index).id];
  }
  // Pin numbers start at 0 but scene names at 1, so pin 0 is "Pin_1" and rests on "YardSpot_1".
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    const std::string number = std::to_string(pin + 1);
    Pins[pin] = &Find("Pin_" + number)
                     .Add<PinHandeller>(rules::PinId{seat, pin}, yard.Find("YardSpot_" + number));
  }
}

void PinContainerHandller::SetState(const rules::SeatState& state) {
  object().SetActive(state.playing);
  for (const auto& pin : Pins) {
    pin->Unmark();
    Place(*pin, state.pins[pin->id().pin]);
    // Must follow Place, because Settle shows the base board of a pin in the yard.
    if (!state.playing) pin->BaseBoard.Hide();
  }
}

std::optional<Vec3> PinContainerHandller::CellAt(rules::PathIndex index) const {
  if (index == rules::kYard) return std::nullopt;
  return PinPath.at(index);
}

void PinContainerHandller::Place(PinHandeller& pin, rules::PathIndex index) const {
  // Settle draws from the index and cell, so they are set first.
  pin.SetIndex(index, CellAt(index));
  pin.Settle();
}

}  // namespace tavlora
