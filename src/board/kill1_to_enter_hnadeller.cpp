#include "board/kill1_to_enter_hnadeller.h"

#include <algorithm>

#include "platform/engine/input.h"

namespace tavlora {
namespace {

// A material is named by its colour and one of these.
const std::string kNormal = "Cell";
const std::string kBlock = "_Block";

void SwapEnding(const Object& cell, const std::string& material, const std::string& from,
                const std::string& to) {
  if (material.ends_with(from)) cell.SetMaterial(material.substr(0, material.rfind(from)) + to);
}

}  // namespace

Kill1ToEnterHnadeller::Kill1ToEnterHnadeller(Object object, const BoardPins& pins, rules::Seat seat,
                                             Object popup)
    : Component(std::move(object)),
      pins_(pins),
      seat_(seat),
      PopupOpenkill1enter(std::move(popup)) {}

void Kill1ToEnterHnadeller::Update() {
  const bool locked = IsLocked();
  locked ? changecolortoblock(object().Material()) : changecolor(object().Material());
  if (listening_ && Input::RayCast() == object()) PopupOpenkill1enter.Show();
  // A finger that goes for a pin beside the lock must get the pin, and nothing else after it.
  const bool listens =
      locked && !Input::PointerHeld() && std::ranges::none_of(pins_.All(), &PinHandeller::IsMarked);
  if (std::exchange(listening_, listens) != listens) object().SetCollider(listens);
}

bool Kill1ToEnterHnadeller::IsLocked() const {
  const PinContainerHandller& container = pins_.Container(seat_);
  return container.IsEnabled() &&
         !rules::MayEnterHomeColumn(pins_.variant(), container.OpponentPinBite);
}

void Kill1ToEnterHnadeller::changecolor(const std::string& currentcolor) {
  SwapEnding(object(), currentcolor, kBlock, kNormal);
}

void Kill1ToEnterHnadeller::changecolortoblock(const std::string& currentcolor) {
  SwapEnding(object(), currentcolor, kNormal, kBlock);
}

}  // namespace tavlora
