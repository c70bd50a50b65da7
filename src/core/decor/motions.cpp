/*
 * Starts the tweens behind the decorative motions. The scroll and the bounce run once per start,
 * while the two halves of the pacing schedule each other and so repeat until the object is
 * disabled.
 */
#include "core/decor/motions.h"

#include "platform/engine/tween.h"

namespace tavlora {
namespace {

constexpr double kBelowScreen = -50;
constexpr double kScrollSeconds = 10;
constexpr double kWalkSeconds = 1;
constexpr double kTurnSeconds = 1;
// Has to cover the walk and the turn: 1 + 1 seconds of motion leave 1 second of rest.
constexpr double kSideSeconds = 3;

}  // namespace

void AnimationScroll::Scroll() {
  // Only z changes, so the object keeps its x and y.
  Vec3 end = object().Position();
  end.z = kBelowScreen;
  Run(tween::MoveTo(object(), end, kScrollSeconds));
}

void ButtonsAniamtion::shake() {
  // A bounce cut short by hiding the object could leave it at an odd size, and the next would
  // start from there.
  object().SetScale(1);
  Run(tween::PunchScale(object(), /*punch=*/0.1, /*seconds=*/1, /*vibrations=*/3,
                        /*elasticity=*/1));
}

// One round takes 6 seconds: walk at 0, turn at 1, then at 3 the other half does the same towards
// the opposite side.
void Pacing::OfflineBtnAnimation1() {
  WalkTo(first_x_);
  After(kWalkSeconds, [this] { Rotate1(); });
  After(kSideSeconds, [this] { OfflineBtnAnimation2(); });
}

void Pacing::OfflineBtnAnimation2() {
  WalkTo(-first_x_);
  After(kWalkSeconds, [this] { Rotate2(); });
  After(kSideSeconds, [this] { OfflineBtnAnimation1(); });
}

void Pacing::Rotate1() { Run(tween::RotateTo(object(), {.y = 180}, kTurnSeconds)); }

void Pacing::Rotate2() { Run(tween::RotateTo(object(), {}, kTurnSeconds)); }

void Pacing::WalkTo(double x) {
  // Local, so the reach is measured from the parent; y and z stay.
  Vec3 end = object().LocalPosition();
  end.x = x;
  Run(tween::MoveLocalTo(object(), end, kWalkSeconds));
}

}  // namespace tavlora
