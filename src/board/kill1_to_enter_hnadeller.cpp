#include "board/kill1_to_enter_hnadeller.h"

#include <algorithm>

#include "board/materials.h"
#include "platform/engine/input.h"

namespace tavlora {
namespace {

constexpr const materials::ByColor& MaterialsCellnormalcolor = materials::CellMaterial;

// Gives the cell the same colour's material of the other kind, if it wears one of the first.
void Exchange(const Object& cell, const std::string& worn, const materials::ByColor& from,
              const materials::ByColor& to) {
  const auto found = std::ranges::find(from, worn);
  if (found != from.end()) cell.SetMaterial(to[found - from.begin()]);
}

}  // namespace

Kill1ToEnterHnadeller::Kill1ToEnterHnadeller(Object object, const BoardPins& pins, rules::Seat seat,
                                             Object popup)
    : Component(std::move(object)),
      pins_(pins),
      seat_(seat),
      PopupOpenkill1enter(std::move(popup)) {}

void Kill1ToEnterHnadeller::Update() {
  const rules::Board& board = pins_.State();
  const bool locked = board.seats[seat_].playing && !rules::MayEnterHomeColumn(board, seat_);
  locked ? changecolortoblock(object().Material()) : changecolor(object().Material());
  if (listening_ && IsTapped()) PopupOpenkill1enter.Show();
  // A finger that goes for a pin beside the lock must get the pin, and nothing else after it.
  const bool listens = locked && !Input::PointerHeld() &&
                       std::ranges::none_of(pins_.GameBoardPins(), &PinHandeller::IsMarked);
  if (std::exchange(listening_, listens) != listens) object().SetCollider(listens);
}

// The lock's reach covers part of the start cell, where a pin may be tapped once too often.
bool Kill1ToEnterHnadeller::IsTapped() const {
  const auto is_nearer = [this](const auto& pin) {
    return Input::DistanceTo(pin->object()) < Input::DistanceTo(object());
  };
  return Input::RayCast() == object() && std::ranges::none_of(pins_.GameBoardPins(), is_nearer);
}

void Kill1ToEnterHnadeller::changecolor(const std::string& currentcolor) {
  Exchange(object(), currentcolor, materials::Material_BoardBlockCells, MaterialsCellnormalcolor);
}

void Kill1ToEnterHnadeller::changecolortoblock(const std::string& currentcolor) {
  Exchange(object(), currentcolor, MaterialsCellnormalcolor, materials::Material_BoardBlockCells);
}

}  // namespace tavlora
