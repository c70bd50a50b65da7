#pragma once

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The ring round a seat's picture that fills as its turn runs out. It only shows the time:
// whoever runs the match ends the turn.
class ActionTimeController : public Component {
 public:
  using Component::Component;

  // The warning, if there is one, comes once, at three quarters of the time.
  void OnStartActionTime(Action _OnWarning, double _ActionTime, double _RemainingTime);

  double AnimationTimeFrame = 0;
  double TotalActionTime = 0;
  bool IsActiveTimer = false;
  bool IsStartWarnTime = false;

 private:
  void FixedUpdate() override;

  const ui::FillImage ring_ = object();
  Action OnWarning;
};

}  // namespace tavlora
