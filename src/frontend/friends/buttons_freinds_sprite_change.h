#pragma once

#include "platform/ui/widgets.h"

namespace tavlora {

// The two tabs of the friends popup; the chosen one is dark.
struct ButtonsFreindsSpriteChange {
  static constexpr char Green[] = "Common/btn_lightgreen";
  static constexpr char red[] = "Common/btn_darkgreen";

  ui::Button FbFreind;
  ui::Button Buddy;

  void clickFbBtn() const {
    FbFreind.SetFace(red);
    Buddy.SetFace(Green);
  }

  void clickBuddyBtn() const {
    FbFreind.SetFace(Green);
    Buddy.SetFace(red);
  }
};

}  // namespace tavlora
