#pragma once

#include "platform/engine/component.h"

namespace tavlora {

// A small panel that hides itself a few seconds after each showing.
class PassingPanel : public Component {
 public:
  using Component::Component;

  void HideInfoPanel() const { object().Hide(); }

 private:
  static constexpr double kShownSeconds = 5;

  void OnEnable() final {
    After(kShownSeconds, [this] { HideInfoPanel(); });
  }
  // Otherwise the wait of an earlier showing would cut the next one short.
  void OnDisable() final { StopRoutines(); }
};

}  // namespace tavlora
