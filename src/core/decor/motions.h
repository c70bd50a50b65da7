#pragma once

#include "platform/engine/component.h"

namespace tavlora {

// Lets its object sink, once, to just below the screen.
class AnimationScroll : public Component {
 public:
  using Component::Component;

 private:
  void Start() override { Scroll(); }
  void Scroll();
};

// Holds its object at its natural size.
class ButtonLogoShake : public Component {
 public:
  using Component::Component;

 private:
  void FixedUpdate() override { shakeBtn(); }
  void shakeBtn() const { object().SetScale(1); }
};

// Gives its object a bounce each time it is shown.
class ButtonsAniamtion : public Component {
 public:
  using Component::Component;

 private:
  void OnEnable() override { shake(); }
  void OnDisable() override { StopRoutines(); }
  void shake();
};

// Walks its object from side to side, with an about-turn at each end.
class Pacing : public Component {
 protected:
  Pacing(Object object, double first_x) : Component(std::move(object)), first_x_(first_x) {}

  static constexpr double kReach = 115;

 private:
  void OnEnable() override { OfflineBtnAnimation1(); }
  void OnDisable() override { StopRoutines(); }

  void OfflineBtnAnimation1();
  void OfflineBtnAnimation2();
  void Rotate1();
  void Rotate2();
  void WalkTo(double x);

  const double first_x_;
};

class MenuBtnanimation : public Pacing {
 public:
  explicit MenuBtnanimation(Object object) : Pacing(std::move(object), kReach) {}
};

class MenuBtnAnimation2 : public Pacing {
 public:
  explicit MenuBtnAnimation2(Object object) : Pacing(std::move(object), -kReach) {}
};

}  // namespace tavlora
