#pragma once

#include <utility>

#include "platform/engine/object.h"

namespace tavlora {

// Gives the object a T(object, arguments...) once the scene makes it (see Object::Make); at once
// if it is made. The arguments are copied, so pass std::ref for a reference.
template <class T, class... Arguments>
void AddWhenMade(const Object& object, Arguments... arguments) {
  object.WhenMade([arguments...](const Object& made) { made.Add<T>(arguments...); });
}

// A component that its object is given when the scene makes that object, so that both come when
// first needed.
template <class T>
class Made {
 public:
  // T(object, arguments...), as AddWhenMade gives it.
  template <class... Arguments>
  explicit Made(Object object, Arguments... arguments) : object_(std::move(object)) {
    AddWhenMade<T>(object_, arguments...);
  }

  const Object& object() const { return object_; }
  // Makes it.
  T& operator*() const { return *object_.GetComponent<T>(); }
  T* operator->() const { return &**this; }

 private:
  Object object_;
};

}  // namespace tavlora
