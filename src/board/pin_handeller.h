#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "rules/board.h"

namespace tavlora {

// One pin as the player sees and taps it.
class PinHandeller : public Component {
 public:
  PinHandeller(Object object, rules::PinId id, Object yard_spot);

  rules::PinId id() const { return {CorrespondingPinContainerIndex, number_}; }
  bool PinWinStatus() const { return CurrentBoardIndex == rules::kHome; }

  // Where the pin counts as standing, wherever it is drawn. There is no cell in the yard.
  void SetIndex(rules::PathIndex index, std::optional<Vec3> cell);
  // Draws it at full size where it counts as standing, and records that spot.
  void Settle();

  // A marked pin wears the highlight ring.
  bool IsMarked() const { return marked_; }
  void Mark();
  void Unmark();
  void RefuseTaps();

  Action OnTapped;

  bool IsPinValidToClick = false;
  rules::PathIndex CurrentBoardIndex = rules::kYard;
  std::optional<Vec3> CurrentBoardName;
  const rules::Seat CorrespondingPinContainerIndex;
  const Object PinHomePosition;
  const Object BaseBoard = PinHomePosition.Find("BaseBoard");
  // The spot in its container on which it last arrived; stacking starts from there.
  double CorrespondingPositionX = 0;
  double CorrespondingPositionZ = 0;

 private:
  void Awake() override;
  void Update() override;

  const rules::PinNumber number_;
  const Object PrefabCircleRoundPin = Find("PrefabCircleRoundPin");
  bool marked_ = false;
};

}  // namespace tavlora
