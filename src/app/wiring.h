#pragma once

// Which components go on which objects.

#include "platform/engine/object.h"

namespace tavlora {

// What lives for the whole run.
void WireLasting(const Object& layer);

void WireSplash(const Object& canvas);
void WireLogin(const Object& canvas);
void WireMenu(const Object& canvas);
void WireGamePlay(const Object& canvas);

}  // namespace tavlora
