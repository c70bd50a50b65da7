/*
 * Keeps where a pin counts as standing apart from where it is drawn, and turns a tap on it into a
 * call. SetIndex changes the first, and Settle brings the drawing into line. Mark opens the pin to
 * taps; RefuseTaps closes it again but leaves the ring, which Unmark takes away.
 */
#include "board/pin_handeller.h"

#include "board/stacking.h"
#include "core/decor/rotations.h"
#include "platform/engine/input.h"

namespace tavlora {

PinHandeller::PinHandeller(Object object, rules::PinId id, Object yard_spot)
    : Component(std::move(object)),
      CorrespondingPinContainerIndex(id.seat),
      PinHomePosition(std::move(yard_spot)),
      number_(id.pin) {}

void PinHandeller::SetIndex(rules::PathIndex index, std::optional<Vec3> cell) {
  CurrentBoardIndex = index;
  CurrentBoardName = cell;
}

void PinHandeller::Settle() {
  const bool in_yard = CurrentBoardIndex == rules::kYard;
  // A pin outside the yard must have a cell, or value() throws.
  const Vec3 spot = in_yard ? PinHomePosition.Position() : CurrentBoardName.value();
  object().SetPosition({spot.x, stacking::kBoardHeight, spot.z});
  object().SetScale(1);
  BaseBoard.SetActive(in_yard);
  // Read back after the move, as stacking offsets pins in local coordinates while the spot above
  // is a world position.
  const Vec3 local = object().LocalPosition();
  CorrespondingPositionX = local.x;
  CorrespondingPositionZ = local.z;
}

void PinHandeller::Mark() {
  marked_ = true;
  PrefabCircleRoundPin.Show();
  IsPinValidToClick = true;
  object().SetCollider(true);
}

void PinHandeller::Unmark() {
  RefuseTaps();
  if (std::exchange(marked_, false)) PrefabCircleRoundPin.Hide();
}

void PinHandeller::RefuseTaps() {
  // The exchange makes repeated calls harmless: the collider is switched off only if the pin was
  // taking taps.
  if (std::exchange(IsPinValidToClick, false)) object().SetCollider(false);
}

void PinHandeller::Awake() { PrefabCircleRoundPin.Add<RotateRound>(); }

void PinHandeller::Update() {
  if (IsPinValidToClick && Input::RayCast() == object()) OnTapped();
}

}  // namespace tavlora
