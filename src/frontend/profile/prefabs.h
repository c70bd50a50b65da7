#pragma once

#include "platform/ui/widgets.h"

namespace tavlora {

// What a tap on a row of the two editors does.
struct Prefabs {
  static void OnSelectProfiolePic(const ui::Button& btn);
  static void OnSelectCountry(const ui::Button& btn);
};

}  // namespace tavlora
