#pragma once

#include <array>
#include <vector>

#include "board/pin_container_handller.h"

namespace tavlora {

// All sixteen pins: the way between what is on screen and the value that the rules work on.
class BoardPins {
 public:
  explicit BoardPins(const Object& board);

  rules::Board State() const;
  void SetState(const rules::Board& board);

  PinContainerHandller& Container(rules::Seat seat) const {
    return *GameObject_PinContainer.at(seat);
  }
  PinHandeller& operator[](rules::PinId id) const { return *Container(id.seat).Pins.at(id.pin); }
  // Seat by seat.
  const std::vector<Ref<PinHandeller>>& GameBoardPins() const { return all_; }
  bool IsContaineralreadyWins(rules::Seat seat) const;
  rules::Variant variant() const { return variant_; }

 private:
  std::array<Ref<PinContainerHandller>, rules::kSeats> GameObject_PinContainer;
  std::vector<Ref<PinHandeller>> all_;
  rules::Variant variant_ = rules::Variant::Classic;
  bool teams_ = false;
};

}  // namespace tavlora
