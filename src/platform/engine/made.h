#pragma once

#include <utility>

#include "platform/engine/object.h"

namespace tavlora {

// A component that its object is given when the scene makes that object (see Object::Make), so
// that both come when first needed.
template <class T>
class Made {
 public:
  // T(object, arguments...); they are copied, so pass std::ref for a reference.
  template <class... Arguments>
  explicit Made(Object object, Arguments... arguments) : object_(std::move(object)) {
    object_.WhenMade([arguments...](const Object& made) { made.Add<T>(arguments...); });
  }

  const Object& object() const { return object_; }
  // Makes it.
  T& operator*() const { return *object_.GetComponent<T>(); }
  T* operator->() const { return &**this; }

 private:
  Object object_;
};

}  // namespace tavlora
