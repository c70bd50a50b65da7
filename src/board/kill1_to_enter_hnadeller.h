#pragma once

#include <string>

#include "board/board_pins.h"

namespace tavlora {

// The first cell of a home column. It shows a lock for as long as the seat must still capture,
// and a tap on the lock explains that.
class Kill1ToEnterHnadeller : public Component {
 public:
  Kill1ToEnterHnadeller(Object object, const BoardPins& pins, rules::Seat seat, Object popup);

 private:
  void Update() override;
  bool IsTapped() const;
  void changecolor(const std::string& currentcolor);
  void changecolortoblock(const std::string& currentcolor);

  const BoardPins& pins_;
  const rules::Seat seat_;
  const Object PopupOpenkill1enter;
  bool listening_ = false;
};

}  // namespace tavlora
