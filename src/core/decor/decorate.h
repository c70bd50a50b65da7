#pragma once

#include "platform/engine/object.h"

namespace tavlora {

// Gives every object inside `root` whose tag names a decorative component that component.
void Decorate(const Object& root);

}  // namespace tavlora
