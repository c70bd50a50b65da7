#include "core/decor/rgb_color.h"

#include "platform/engine/random.h"

namespace tavlora {
namespace {

Color RandomColor() { return {Random::Fraction(), Random::Fraction(), Random::Fraction()}; }

}  // namespace

void RGBColor::Start() {
  if (random) object().SetTint(RandomColor());
}

void RGBColor::Update() {
  if (!blink) return;
  if (count >= 1) {
    object().SetTint(RandomColor());
    count = 0;
  }
  count += Clock::Delta() * blinkSpeed;
}

}  // namespace tavlora
