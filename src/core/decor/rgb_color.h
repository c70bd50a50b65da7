#pragma once

#include "platform/engine/component.h"

namespace tavlora {

// Tints its object: with the tint that the scene gave it, with one random colour (`random`), or
// with ever new ones (`blink`). Given both, `random` wins.
class RGBColor : public Component {
 public:
  using Component::Component;

 private:
  void Update() override;
  void Blink();
  void DrawRandomColor();

  static constexpr double blinkSpeed = 100;

  const Object rendererCache = object();
  const bool random = object().Get<bool>("random");
  const bool blink = object().Get<bool>("blink");
  // The one random colour has been drawn.
  bool needRandom = false;
  double count = 0;
};

}  // namespace tavlora
