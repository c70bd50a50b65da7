#pragma once

// Handles on the widgets of a scene. Each is made from the object that Find gives, and raises a
// SceneError when that is another kind of item.

#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/picture.h"

namespace tavlora::ui {

// A Label, or anything else with a `text`. Always shown as plain text.
class Text : public Object {
 public:
  Text() = default;
  Text(Object object);

  using Object::Get;
  using Object::Set;
  std::string Get() const { return Get<std::string>("text"); }
  void Set(std::string text) const { Set("text", std::move(text)); }
  void SetColor(Color color) const { Set("color", color); }
};

// What can be used or not. It dims while it cannot.
class Control : public Object {
 public:
  bool IsInteractable() const { return Get<bool>("enabled"); }
  void SetInteractable(bool interactable) const { Set("enabled", interactable); }

 protected:
  Control() = default;
  explicit Control(Object object) : Object(std::move(object)) {}
};

// Any Tappable.
class Button : public Control {
 public:
  Button() = default;
  Button(Object object);

  void OnClick(const Scope& owner, Action action) const { On("tapped", owner, std::move(action)); }
  void RemoveListeners() const { Off("tapped"); }
  void SetLabel(std::string text) const { Set("text", std::move(text)); }
  // The face of a SlabButton: one of the theme's slabs, such as "Common/btn_darkgreen".
  void SetFace(std::string name) const { Set("face", std::move(name)); }
};

// A Field.
class InputField : public Control {
 public:
  InputField() = default;
  InputField(Object object);

  std::string text() const { return Get<std::string>("text"); }
  void SetText(std::string text) const { Set("text", std::move(text)); }
  // The enter key.
  void OnSubmit(const Scope& owner, Action action) const {
    On("accepted", owner, std::move(action));
  }
};

class Dropdown : public Control {
 public:
  Dropdown() = default;
  Dropdown(Object object);

  std::vector<std::string> Options() const { return Get<std::vector<std::string>>("options"); }
  void SetOptions(std::vector<std::string> options) const { Set("options", std::move(options)); }
  int Index() const { return Get<int>("currentIndex"); }
  void SetIndex(int index) const { Set("currentIndex", index); }
  // Each time the player picks an option, the present one too.
  void OnChosen(const Scope& owner, Action action) const { On("chosen", owner, std::move(action)); }
};

// A Switch.
class Toggle : public Control {
 public:
  Toggle() = default;
  Toggle(Object object);

  bool IsOn() const { return Get<bool>("checked"); }
  void SetOn(bool on) const { Set("checked", on); }
};

// A Picture, or anything else with a `picture`.
class Image : public Object {
 public:
  Image() = default;
  Image(Object object);

  Picture picture() const;
  void SetPicture(const Picture& picture) const;
};

// A FillRing, or anything else with a `fill` from 0 to 1.
class FillImage : public Object {
 public:
  FillImage() = default;
  FillImage(Object object);

  double Fill() const { return Get<double>("fill"); }
  void SetFill(double fill) const { Set("fill", fill); }
};

}  // namespace tavlora::ui
