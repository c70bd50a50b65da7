/*
 * Picks random tints, either once or repeatedly, on the frame updates.
 */
#include "core/decor/rgb_color.h"

#include <utility>

#include "platform/engine/random.h"

namespace tavlora {

void RGBColor::Update() {
  if (random) {
    // The exchange returns the old flag and sets it, so only the first update draws.
    if (!std::exchange(needRandom, true)) DrawRandomColor();
  } else if (blink) {
    Blink();
  }
}

void RGBColor::Blink() {
  if (count >= 1) {
    DrawRandomColor();
    count = 0;
  }
  // Counts in hundredths of a second: at 50 frames a second a frame adds 2, so each frame after
  // the first draws.
  count += Clock::Delta() * blinkSpeed;
}

void RGBColor::DrawRandomColor() {
  const double r2 = Random::Fraction(), g2 = Random::Fraction(), b2 = Random::Fraction();
  rendererCache.SetTint({r2, g2, b2});
}

}  // namespace tavlora
